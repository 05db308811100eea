#pragma once

#include "core/filtros.h"
#include "core/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ClientDataSet;
class TdmPrincipal;

// The entry form's rules without its window: the listing statement, the
// account text, the editor's checks, the instalment plan, the save, the
// sort rules and the order in words.
namespace Lancamento {

// Today, as the program's one clock reads it (tests set their own).
QDate Hoje();

// --- the listing ------------------------------------------------------------
// The account's entries from a start date on, in movement-date order; the
// account is bound as :CODCON and the start date as :DATINI, and the posted
// flag's yes and no words are those of the language.
QString SqlListagem(const QString &idioma);
// The list's start date: today minus 366 days.
QDate InicioListagem(const QDate &hoje);

// The account text must compare greater than "0" as text: an empty text,
// "0" and a text beginning with a character below "0" do not.
bool ContaTextoAceito(const QString &texto);
// A whole number that fits a code; no value for anything else ("1 2").
std::optional<int> CodigoInteiro(const QString &texto);

// --- the editor -------------------------------------------------------------
enum class Modo { Nenhum, Inclusao, Alteracao, Duplicacao };
Modo ModoDeTexto(const QString &modo);   // "", "I", "A", "D"

// What the editor holds, as typed.
struct Campos
{
    QDate dataMovimento;
    QDate dataEfetivacao;
    QString parcelas;
    QString subCategoria;
    QString categoria;
    QString descricao;
    QString valorPrevisto;
    QString valorRealizado;
    QString debitoCredito;
    QString baixado;
    QString observacao;
};

// The fields a failed check names.
enum class Campo { Nenhum, Parcelas, SubCategoria, Categoria, Descricao, DebitoCredito, Baixado };

struct Falha
{
    Campo campo = Campo::Nenhum;
    QString mensagem;   // in the language; empty: stop without telling
};

// The instalments text as a count: a whole number above 0. "0", "00", an
// empty text and anything not a number give no value.
std::optional<int> QuantidadeParcelas(const QString &texto);

// The save's checks in their order (instalments, subcategory, category,
// description, debit/credit, posted); the first that fails comes back.
std::optional<Falha> VerificaCampos(const Campos &campos, const QString &idioma);

// One entry the save writes for an instalment.
struct Parcela
{
    QDate dataMovimento;
    QDate dataEfetivacao;
    QString descricao;
};

// The instalments of a save: the first keeps the typed dates, each further
// one falls a month later with its day fitted to the month; with numero the
// description is trimmed and gets " i/n" (n as typed) and the language's
// suffix; always at most 100 characters.
QList<Parcela> PlanoParcelas(const QDate &dataMovimento, const QDate &dataEfetivacao, int quantidade,
                             const QString &quantidadeTexto, const QString &descricao, bool numero,
                             const QString &idioma);

// A typed amount: normalised to two decimals and read exactly; no value
// when the text is not an amount.
std::optional<Money> ValorDigitado(const QString &texto);
// 'D' when the debit/credit text holds "BIT", else 'C'.
QString LetraDebitoCredito(const QString &texto);
// 'S' when the posted text is a yes word of the five languages, else 'N'.
QString LetraBaixado(const QString &texto);
// The observation as stored: upper case, accents kept.
QString ObservacaoGravada(const QString &texto);

// What the default flags propose for a new or cleared entry.
QString DebitoCreditoPadrao(const Filtros &filtros, const QString &idioma);
QString BaixadoPadrao(const Filtros &filtros, const QString &idioma);
// The key typed in the debit/credit and posted fields: the word it gives.
QString DebitoCreditoDaTecla(QChar tecla, const Filtros &filtros, const QString &idioma);
QString BaixadoDaTecla(QChar tecla, const Filtros &filtros, const QString &idioma);

// The description's label: the plain caption when empty, else the count.
QString RotuloDescricao(const QString &descricao, const QString &idioma);

// The save: every instalment's entry and the entry counter, in one
// transaction. New entries (include and duplicate) take SEQ_MOVIMENTO + 1,
// + 2, ...; in alter mode the list's current row is changed. Nothing is
// stored when any write fails: the transaction is rolled back, the list
// and the settings row are read again, and the database's text comes back
// in erro. An alter of an entry the list does not hold (none, or not the
// one numbered sequencia) writes nothing and fails with an empty erro; an
// amount above what its column keeps (Money::fitsColumn) writes nothing and
// fails with the column in erro.
struct Gravacao
{
    Modo modo = Modo::Inclusao;
    // Alter: the number of the entry changed; the list is put on it first.
    qint64 sequencia = 0;
    int conta = 0;
    int categoria = 0;
    int subCategoria = 0;
    Money valorPrevisto;
    Money valorRealizado;
    QString debitoCredito;   // 'D' or 'C'
    QString baixado;         // 'S' or 'N'
    QString observacao;
    QList<Parcela> parcelas;
    // Duplicate mode: the copy's images and notes (four each).
    QList<QByteArray> imagens;
    QList<QString> notasImagens;
    // The list written: the entry form's (cds_MovimentoCadastra) when none;
    // the period query hands its listing.
    ClientDataSet *lista = nullptr;
};
bool Grava(TdmPrincipal *dm, const Gravacao &gravacao, const QString &idioma, QString *erro,
           QList<qint64> *numeros = nullptr);

// --- sorting ----------------------------------------------------------------
// The direction a title click gives, by the first rule that holds:
// descending after an account load when the movement date is clicked while
// the order is still the query's; descending when the index in use is the
// field's ascending one; descending during a replay (mode set) of an order
// that is not descending; ascending otherwise.
bool DirecaoDescendente(const QString &modo, const QString &ordem, const QString &campo,
                        const QString &indiceEmUso);
// The index name of a field and direction ("MOV_DESMOV_DESC").
QString NomeIndice(const QString &campo, bool descendente);
// The name with its direction swapped, for the replay of an order.
QString InverteDirecao(const QString &ordem);
// The field a name holds ("MOV_VALPRE_ASC" -> "MOV_VALPRE").
QString CampoDaOrdem(const QString &ordem);
// The order in words for a column recognised from its title (marked or
// not); a null text for a language outside the five or a title no row
// recognises.
QString OrdemEmPalavras(const QString &titulo, bool descendente, const QString &idioma);

// The hint of a click on a description cell; null for a language outside
// the five.
QString DicaDescricao(const QDate &dataMovimento, const QDate &dataEfetivacao, const QString &descricao,
                      const QString &idioma);

// --- cell style -------------------------------------------------------------
enum class CorCelula { Preto, Branco, Vermelho, HotLight };
struct EstiloCelula
{
    CorCelula cor = CorCelula::Preto;
    bool negrito = false;
    bool marcador = false;   // the image marker is drawn
};
// The drawing of one cell: the values red for a debit, else hot-light; the
// image marker; the description and codes of an entry not posted bold, red
// when today is after its effective date (an entry without one counts as
// overdue); a marked row white.
EstiloCelula EstiloDaCelula(const QString &campo, const QString &debitoCredito, const QString &baixado,
                            const QDate &dataEfetivacao, const QString &imagem, const QDate &hoje, bool marcada);

} // namespace Lancamento

namespace Lancamento {
// The calculator's program and its arguments, split from the installation's
// command as a shell would split words (quotes kept together), for a run
// without a shell; empty when there is none.
QStringList ComandoCalculadora(const QString &comando);
} // namespace Lancamento

// The entry form's state for the run, read by the windows that print the
// account's entries.
// Empty browse; "I" include, "A" alter, "E" delete, "D" duplicate.
extern QString ModoLancamento;
// The list's sort index: the field followed by "_ASC" or "_DESC".
extern QString OrdemLancamento;
// The list's order in words, as last written into the grid's hint.
extern QString TituloOrdemLancamento;
// "S": the next account load reads the account and the list again.
extern QString RecarregaLancamentos;
// The entry to go back to after the next account load; 0 none.
extern qint64 LancamentoLembrado;
// "S" when the subcategory register's first row has code 0.
extern QString ExisteSubcategoriaZero;
