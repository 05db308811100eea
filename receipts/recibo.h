#pragma once

#include "core/money.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class ClientDataSet;
class TdmPrincipal;

// The receipt register's rules without a window: the grid's columns, the
// sort by a title click and its caption, the finds, the checks and the
// save with its number, the deletes and the duplicate.
namespace Recibo {

// --- grid ------------------------------------------------------------------
// The fields of the grid's columns, in order (0 "Nº", 1 the image flag).
const QStringList &Campos();
inline constexpr int Colunas = 8;

// --- sort --------------------------------------------------------------------
struct Ordem
{
    QString indice;        // the index name: the field and "_ASC" or "_DESC"
    bool descendente = false;
};
// The order a click on the title of a column gives. indiceAtual is the
// dataset's current index name, ordemRecibo the index of the last click
// (empty when none since the window was made). Another column's click
// toggles: descending when its ascending index is current, else ascending.
// The number column toggles the same way while the grid is sorted by it or
// was never sorted; after another column it starts descending.
Ordem OrdemDoClique(int coluna, const QString &indiceAtual, const QString &ordemRecibo);
// The sort caption of a column and direction in a language (Portuguese for
// a code outside the five).
QString LegendaOrdem(int coluna, bool descendente, const QString &idioma);
// Newest first: the order the rows are read in.
QString LegendaPadrao(const QString &idioma);
// The title with its marker: " >" ascending, " <" descending.
QString TituloMarcado(const QString &titulo, bool descendente);

// --- find ------------------------------------------------------------------------
enum class TipoPesquisa { Nenhuma, Numero, Data, Valor, Recebemos, Referente, Cidade, Emitente };

struct Pesquisa
{
    TipoPesquisa tipo = TipoPesquisa::Nenhuma;
    QString numero;        // digits as typed
    QDate data;
    Money valorInicial;    // both ends included
    Money valorFinal;
    QString texto;         // payer, purpose, city or issuer words
};

// The value inputs as the find takes them: both normalised to two decimals;
// a final value below the initial one becomes the initial one when it is 0
// (one exact amount), and otherwise stays with a warning (the pass then finds
// nothing). Returns true when the warning is due.
bool AjustaFaixaValor(QString &inicial, QString &final);
// The amount of a normalised value input (thousands points allowed); 0 for
// a text that is no amount.
Money ValorDoTexto(const QString &texto);

// How the find talks to the user: tell a message; ask whether to go on at a
// match (true continues).
struct Dialogo
{
    std::function<void(const QString &texto)> informa;
    std::function<bool(const QString &texto)> continua;
};
enum class ResultadoPesquisa { NadaFeito, Invalida, NaoEncontrado, Encontrado, Parou, Fim };
// Runs a find on the dataset in its current order. The grid is held still
// (disableControls) while it walks, and shown again at each question and at
// the end. Leaves the row found (or where the user stopped, or the last row
// at the end of a pass) current.
ResultadoPesquisa ExecutaPesquisa(ClientDataSet *cds, const Pesquisa &pesquisa, const QString &idioma,
                                  const Dialogo &dialogo);

// --- editing -----------------------------------------------------------------------
// What the editor holds.
struct Dados
{
    QDate data;
    QString valor;         // as typed: "1.234,56", "10", ...
    QString recebemos;
    QString referente;
    QString cidade;
    QString emitente;
    QString observacao;
    QString extenso1;      // the "Amount of" lines (languages other than P)
    QString extenso2;
};

// The input a failed check points at.
enum class Campo { Nenhum, Valor, Recebemos, Referente, Cidade, Emitente };
struct Verificacao
{
    Campo campo = Campo::Nenhum;
    QString mensagem;
    bool ok() const { return campo == Campo::Nenhum; }
};
// The save's checks in order: an amount that is not 0 and fits the column
// (NUMERIC(14,2)); payer, purpose, city and issuer not empty.
Verificacao Verifica(const Dados &dados, const QString &idioma);
// The amount of the value input (points dropped); none when it is no amount.
std::optional<Money> ValorDigitado(const QString &texto);
// The largest amount the column holds, in cents.
inline constexpr qint64 MaximoCentavos = Money::MaxStoredCents;
// Whether an amount may be stored: there is one, it is not 0 and it fits
// the column.
bool ValorAceito(const std::optional<Money> &valor);

// The amount in Portuguese words as stored: characters 1 to 80 and the 136
// from character 81.
QPair<QString, QString> ExtensoArmazenado(Money valor);
// Portuguese: the warning for an amount that may be stored but whose words
// are not written (past 999.999,99); empty for any other amount, and in
// the other languages, where the user writes the words.
QString AvisoSemExtenso(const QString &valorDigitado, const QString &idioma);

// Whether a text is the print question's yes word in a language
// ("SIM", "YES", "SÍ", "OUI", "SÌ" are all taken).
bool RespostaSim(const QString &texto);
// The word a key typed into the print question sets: S, Y or O the yes
// word, any other key the no word.
QString PalavraDaTecla(const QString &tecla, const QString &idioma);

enum class Modo { Inclui, Altera, Duplica };
// Saves the editor's values: a new receipt (include, duplicate) takes
// SEQ_RECIBO + 1, stored first through GravaSequencial; an edit keeps its
// number. The note is stored in upper case; in Portuguese the words are
// computed, in the other languages the "Amount of" lines are taken.
// A refused store is told (by the data module) and gives no value; the
// dataset is left as it was, the counter as it was stored.
// The checks are the caller's (Verifica) and are run again here: a failing
// one gives no value without touching anything.
std::optional<qint64> Grava(TdmPrincipal *dm, ClientDataSet *cds, Modo modo, const Dados &dados,
                            const QString &idioma);

// The number of a new receipt: SEQ_RECIBO + 1, stored first through
// GravaSequencial, so that a receipt then refused leaves its number unused,
// never handed out twice. None when the counter is refused (told by the
// data module).
std::optional<qint64> NovoNumero(TdmPrincipal *dm);
// Stores the row being appended or edited. A refused store is told (by the
// data module), the row's changes are dropped and it gives false; otherwise
// the dataset then stands on the receipt of that number, which is in its
// place in the current order (the order read, newest first, without a sort
// index).
bool GravaLinha(TdmPrincipal *dm, ClientDataSet *cds, qint64 numero);

// The current row's values as the editor takes them (REC_VALOR as
// "###,###,##0.00").
Dados DadosDaLinha(const ClientDataSet *cds);

// Deletes the current row; a refused delete is told and undone.
bool ExcluiAtual(TdmPrincipal *dm, ClientDataSet *cds);
// Deletes the receipts of these numbers in one transaction: all or none.
// A refused delete is told and the rows come back.
bool ExcluiRecibos(TdmPrincipal *dm, ClientDataSet *cds, const QList<qint64> &numeros);

// Copies the receipts of these numbers, in the order given, each through the
// save (Modo::Duplica): dated today, or the source's date when later; words
// computed anew in Portuguese, the source's lines otherwise; no images. A
// source that fails a check is told (informa) and skipped; a refused store
// is told by the save and skipped. Returns the numbers made.
QList<qint64> Duplica(TdmPrincipal *dm, ClientDataSet *cds, const QList<qint64> &numeros, const QDate &hoje,
                      const QString &idioma, const std::function<void(const QString &)> &informa);

} // namespace Recibo
