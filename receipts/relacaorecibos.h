#pragma once

#include "platform/report/reportdata.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

class SingleQuery;
class TdmPrincipal;

// The receipt listing without a window: the filter panel's fields and the
// completion of their ranges, the statement with every value bound, its
// rows, and the filter lines the printed listing and the spreadsheet show.
namespace RelacaoRecibos {

// The panel's fields as typed.
struct Filtro
{
    QString numeroInicial, numeroFinal;   // digits
    QDate dataInicial, dataFinal;
    QString valorInicial, valorFinal;     // digits and one comma
    QString recebemos, referente, cidade, emitente;
};

// The largest receipt number: REC_SEQUEN is a 32-bit integer.
inline constexpr qint64 MaiorNumero = 2147483647;

// A number field as a whole number; a number beyond MaiorNumero counts as
// MaiorNumero. No value for an empty field or one that is not all digits.
std::optional<qint64> Numero(const QString &texto);
// An amount field as cents (thousands points allowed); an empty field or
// one that is no amount counts as 0, one beyond the receipt column's range
// as its largest amount.
qint64 Centavos(const QString &texto);

// Leaving the final number: an empty partner of a filled number is
// completed, an empty or 0 initial becomes "1", an empty or 0 final the
// receipt counter; a number beyond 32 bits is written as MaiorNumero.
// True when the final number is below the initial one (the message is due).
bool SaiNumeroFinal(Filtro &filtro, qint64 seqRecibo);
// Leaving the initial amount, when filled: both normalised to two decimals,
// a final below the initial takes the initial's text.
void SaiValorInicial(Filtro &filtro);
// Leaving the final amount, when filled: normalised; a final below a filled
// initial takes the initial's text; an empty initial becomes "0,00".
void SaiValorFinal(Filtro &filtro);
// The rules above once more before a run, so that a filled bound never
// meets an empty partner (a field the user never left). Both numbers empty
// and both amounts empty stay so: that range filters nothing.
void CompletaFaixas(Filtro &filtro, qint64 seqRecibo);

// The ORDER BY term the register grid's hint (a sort caption in any
// language) chooses; newest first for a hint that is none of them.
QString TermoOrdem(const QString &dica);

// The listing statement: fixed fragments, every value a bound parameter.
struct Comando
{
    QString sql;
    QList<QPair<QString, QVariant>> parametros;
};
Comando Sql(const Filtro &filtro, const QString &dica);

// One receipt of the listing.
struct Linha
{
    qint64 numero = 0;
    QDate data;
    qint64 centavos = 0;
    QString recebemos, referente, cidade, emitente;
    bool imagem = false;
};

// The listing's rows, read once from the statement: the printed listing
// walks them (columns REC_SEQUEN, REC_DATA, REC_VALOR as cents,
// REC_RECEBEMOS, REC_REFERENTE, REC_CIDADE, REC_EMITENTE, IMAGEM 'S' or
// null) and the spreadsheet writes them.
class Relacao : public ReportDataSource
{
public:
    std::vector<Linha> linhas;

    int rowCount() const override { return int(linhas.size()); }
    int columnIndex(const QString &name) const override;
    QVariant value(int row, int column) const override;
};

// Puts the statement into the data module's qry_ReciboImpressao, opens it
// and takes its rows. False with the database's error text.
bool Executa(TdmPrincipal *dm, const Filtro &filtro, const QString &dica, Relacao &relacao, QString *erro);
// The rows of an opened listing query.
void Le(const SingleQuery &consulta, Relacao &relacao);

// The seven filter pieces of the printed listing: number, date, amount,
// payer, purpose, city, issuer.
QStringList PecasFiltroRelatorio(const Filtro &filtro, const QString &idioma);
// The three filter lines of the spreadsheet, with their runs of blanks.
QStringList LinhasFiltroPlanilha(const Filtro &filtro, const QString &idioma);

} // namespace RelacaoRecibos
