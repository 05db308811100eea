#pragma once

#include "core/money.h"

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

class ClientDataSet;
class ConsultaAtual;
class TdmPrincipal;

// The quick receipt of an entry without a window: what it proposes when it
// opens, the amount's leave step, the checks, the day correction and the
// save with its number.
namespace DadosRecibo {

// The menu item whose right lets a user write receipts: without it the
// quick receipt does not open.
inline constexpr const char *ItemMenu = "Recibo1";

// What the window shows when it opens.
struct Proposta
{
    QString valor;        // the entry's amount, "###,###,##0.00" led by blanks to 14
    QString recebemos;    // CABECALHO, or the entry's description when that is empty
    QString referente;    // the entry's description
    QString cidade;       // the receipt the receipts stand on, or the placeholder
    QString emitente;     // the issuer placeholder
    int dia = 1;          // today
    int mes = 1;
    QStringList anos;     // two years before today's to two after
    int indiceAno = 2;    // today's year
};
// From the period query's current query: the entry the listing stands on
// and its value basis (planned or realised); from the settings' header
// text; from the receipts' current row (the newest right after opening).
Proposta Propoe(const ConsultaAtual *consulta, const QString &cabecalho, const ClientDataSet *recibos,
                const QDate &hoje, const QString &idioma);

// The amount of an entry's row as the value basis picks it.
Money ValorDoLancamento(const ConsultaAtual *consulta);

// The amount's leave step. vazio: nothing changes (the window takes the
// focus back). Otherwise the amount normalised to two decimals (in
// Portuguese without its points and grouped again, with its words split
// at 67 characters) and led by blanks up to 11 characters.
struct SaidaValor
{
    bool vazio = false;
    QString valor;
    bool temExtenso = false; // Portuguese: the words lines below replace the typed ones
    QString extenso1, extenso2;
    bool foraDoExtenso = false; // Portuguese: an amount no words are written for
};
SaidaValor SaiValor(const QString &texto, const QString &idioma);

// The day stored for a day of the lists: 31 in a month of 30 days becomes
// 30; 29 or more in February the month's last day by the full leap-year
// rule.
int DiaCorrigido(int dia, int mes, int ano);

// What the window holds when Imprimir is pressed.
struct Dados
{
    QString valor;
    QString recebemos;
    QString extenso1, extenso2;
    QString referente;
    QString cidade;
    QString emitente;
    int dia = 1, mes = 1, ano = 2000;
};

// The input a failed check points at, in the order the checks run.
enum class Campo { Nenhum, Valor, Extenso1, Recebemos, Referente, Cidade };
struct Verificacao
{
    Campo campo = Campo::Nenhum;
    QString mensagem;
    bool ok() const { return campo == Campo::Nenhum; }
};
Verificacao Verifica(const Dados &dados, const QString &idioma);

// The amount as stored: the text without its points, read as an amount.
std::optional<Money> Valor(const QString &texto);

// Stores a new receipt: SEQ_RECIBO + 1, stored first through
// GravaSequencial as the register numbers one, then the row (the day
// corrected; texts in upper case, the note and the images empty). A failed
// check, a refused counter or a refused row gives no value: the user has
// been told of a refusal, the dataset is back as it was. The dataset then
// stands on the receipt stored.
std::optional<qint64> Grava(TdmPrincipal *dm, ClientDataSet *recibos, const Dados &dados, const QString &idioma);

} // namespace DadosRecibo
