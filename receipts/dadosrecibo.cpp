/*
 * Builds the data behind the quick receipt of a listing entry: the values proposed when the window
 * opens, the normalised amount and its words when the amount field is left, the checks run before
 * printing, the day correction, and the storing of a new numbered receipt row. Propoe and SaiValor
 * prepare what the window shows, and Verifica and Grava take the window's values back. Grava runs
 * Verifica again itself, then asks Recibo for a new number before it appends the row, so the
 * counter is stored ahead of the row. Reads of the period query's listing go through temLinha
 * first.
 */
#include "receipts/dadosrecibo.h"

#include "core/dmprincipal.h"
#include "core/formatavalor.h"
#include "core/valorporextenso.h"
#include "periodquery/consultaperiodo.h"
#include "platform/clientdataset.h"
#include "receipts/dadosrecibotexts.h"
#include "receipts/recibo.h"

using namespace DadosReciboTexts;

namespace DadosRecibo {

namespace {

// True only when the query has a listing that is open, holds rows and stands on a current row. A
// closed or empty listing therefore yields an empty amount and description instead of a read.
bool temLinha(const ConsultaAtual *consulta)
{
    return consulta && consulta->listagem && consulta->listagem->isActive() && !consulta->listagem->isEmpty()
           && consulta->linhaAtual() >= 0;
}

} // namespace

Money ValorDoLancamento(const ConsultaAtual *consulta)
{
    if (!temLinha(consulta))
        return Money();
    // The filter's value basis picks the planned column or the realised one. The column holds a
    // scaled integer read as cents, so 12345 gives 123.45.
    const QString campo = consulta->filtroConsultado.porValorPrevisto ? QStringLiteral("MOV_VALPRE") : QStringLiteral("MOV_VALREA");
    return Money::fromCents(consulta->listagem->asScaled(campo));
}

Proposta Propoe(const ConsultaAtual *consulta, const QString &cabecalho, const ClientDataSet *recibos,
                const QDate &hoje, const QString &idioma)
{
    Proposta p;
    // The city is copied from the row the receipts dataset stands on. Without such a row, the
    // language's city placeholder is proposed.
    if (recibos && recibos->isActive() && !recibos->isEmpty() && recibos->recNo() >= 0)
        p.cidade = recibos->asString(QStringLiteral("REC_CIDADE"));
    else
        p.cidade = TextoNoIdioma(Cidade, idioma);
    // The amount is grouped and padded on the left with blanks to 14 characters. With no current
    // row it is the text of the empty Money.
    p.valor = ValorDoLancamento(consulta).toString(Money::Grouped).rightJustified(14, QLatin1Char(' '));
    const QString descricao = temLinha(consulta) ? consulta->listagem->asString(QStringLiteral("MOV_DESMOV")) : QString();
    // An empty header falls back to the entry's description, which then appears in both recebemos
    // and referente.
    p.recebemos = cabecalho.isEmpty() ? descricao : cabecalho;
    p.referente = descricao;
    p.emitente = TextoNoIdioma(Emitente, idioma);
    // The fields hold upper case.
    for (QString *s : {&p.cidade, &p.recebemos, &p.referente, &p.emitente})
        *s = s->toUpper();
    p.dia = hoje.day();
    p.mes = hoje.month();
    // Five years are listed, from two before today's year to two after. For a year Y the list runs
    // Y-2 to Y+2, and index 2 holds Y.
    for (int a = hoje.year() - 2; a <= hoje.year() + 2; ++a)
        p.anos << QString::number(a);
    p.indiceAno = 2;
    return p;
}

std::optional<Money> Valor(const QString &texto)
{
    return Recibo::ValorDigitado(texto);
}

SaidaValor SaiValor(const QString &texto, const QString &idioma)
{
    SaidaValor s;
    const QString t = texto.trimmed();
    // A blank amount leaves every other member unset, so the caller changes nothing.
    if (t.isEmpty()) {
        s.vazio = true;
        return s;
    }
    QString valor = FormataValorEdit(t);
    // Only Portuguese removes the points, parses the rest, regroups it and produces the words.
    // Other languages keep the FormataValorEdit text as it is.
    if (idioma == QLatin1String("P")) {
        valor.remove(QLatin1Char('.'));
        // A text that does not parse becomes the empty Money, and its words are those of that
        // value.
        const Money m = Money::parse(valor).value_or(Money());
        valor = m.toString(Money::Grouped);
        const QString palavras = ValorPorExtenso(m).trimmed().toUpper();
        s.temExtenso = true;
        s.foraDoExtenso = ForaDoExtenso(m);
        // The words are split into two lines of at most 67 characters each. Anything past 134
        // characters is dropped.
        s.extenso1 = palavras.left(67);
        s.extenso2 = palavras.mid(67, 67);
    }
    s.valor = valor.rightJustified(11, QLatin1Char(' '));
    return s;
}

int DiaCorrigido(int dia, int mes, int ano)
{
    // In February a day of 29 or more becomes 29 in a leap year and 28 otherwise, so day 30 of
    // month 2 gives 28 unless the year is a leap year.
    if (mes == 2 && dia >= 29)
        return QDate::isLeapYear(ano) ? 29 : 28;
    // Day 31 in April, June, September or November becomes 30. Other days pass through with no
    // range check.
    if (dia == 31 && (mes == 4 || mes == 6 || mes == 9 || mes == 11))
        return 30;
    return dia;
}

Verificacao Verifica(const Dados &d, const QString &idioma)
{
    // The checks run in the order of Campo and stop at the first failure. The words count as
    // filled when either line holds more than blanks.
    if (!Recibo::ValorAceito(Valor(d.valor)))
        return {Campo::Valor, TextoNoIdioma(ValorInvalido, idioma)};
    if (d.extenso1.trimmed().isEmpty() && d.extenso2.trimmed().isEmpty())
        return {Campo::Extenso1, TextoNoIdioma(PreenchaExtenso, idioma)};
    if (d.recebemos.isEmpty())
        return {Campo::Recebemos, TextoNoIdioma(PreenchaRecebemos, idioma)};
    if (d.referente.isEmpty())
        return {Campo::Referente, TextoNoIdioma(PreenchaReferente, idioma)};
    if (d.cidade.isEmpty())
        return {Campo::Cidade, TextoNoIdioma(PreenchaCidade, idioma)};
    // A default result has Campo::Nenhum, so ok() is true.
    return {};
}

std::optional<qint64> Grava(TdmPrincipal *dm, ClientDataSet *recibos, const Dados &d, const QString &idioma)
{
    // The checks run again here, so a caller that skips Verifica still cannot store values the
    // window would refuse.
    if (!dm || !recibos || !Verifica(d, idioma).ok())
        return std::nullopt;
    // The date can still be invalid after the day correction, for instance with a month out of
    // range, and is then refused.
    const QDate data(d.ano, d.mes, DiaCorrigido(d.dia, d.mes, d.ano));
    if (!data.isValid())
        return std::nullopt;
    // A dataset that is closed and will not open is reported through the data module before any
    // number is taken.
    if (!recibos->isActive() && !recibos->open()) {
        dm->avisaGravacaoRecusada(recibos->lastError());
        return std::nullopt;
    }
    // The counter goes first, as the register numbers a receipt.
    const std::optional<qint64> numero = Recibo::NovoNumero(dm);
    // A refused counter leaves the dataset untouched, since the append comes only after it.
    if (!numero)
        return std::nullopt;
    recibos->append();
    recibos->setValue(QStringLiteral("REC_SEQUEN"), int(*numero));
    recibos->setValue(QStringLiteral("REC_DATA"), data);
    // The amount is stored as cents.
    recibos->setValue(QStringLiteral("REC_VALOR"), Valor(d.valor)->cents());
    recibos->setValue(QStringLiteral("REC_RECEBEMOS"), d.recebemos.toUpper());
    recibos->setValue(QStringLiteral("REC_REFERENTE"), d.referente.toUpper());
    recibos->setValue(QStringLiteral("REC_CIDADE"), d.cidade.toUpper());
    recibos->setValue(QStringLiteral("REC_EMITENTE"), d.emitente.toUpper());
    recibos->setValue(QStringLiteral("REC_VALEX1"), d.extenso1.toUpper());
    recibos->setValue(QStringLiteral("REC_VALEX2"), d.extenso2.toUpper());
    // A refused row gives no number, even though the counter was already stored.
    if (!Recibo::GravaLinha(dm, recibos, *numero))
        return std::nullopt;
    return numero;
}

} // namespace DadosRecibo
