/*
 * Builds in memory, without a database, the sample query in the table below: its filter, totals,
 * four entries, a dataset with the period query's columns, and a print snapshot. listagem turns
 * the entries into dataset records, and impressa combines filter, totals and that dataset into a
 * ConsultaImpressa. It passes the filter's basis on, so CREDITO and DEBITO carry planned or
 * realised values to match. Callers may pass their own filter or entries, but impressa always
 * takes the fixed four-entry totais.
 */
#pragma once

// A current query filled by hand: four listed entries of March 2024 under
// the realised basis with a previous balance of 100,00; the third entry is
// not posted and the query does not count not-posted entries.
//
//  datmov     datefe     sub cat descricao        valpre  valrea dc bx saldo  imagem
//  01/03/2024 02/03/2024  3   7  ALUGUEL LOJA     200,00  210,00 C  S  310,00
//  10/03/2024 28/02/2024 10   2  O'BRIEN 50%_OFF   40,00   40,00 D  S  270,00  S
//  15/03/2024 15/03/2024  9   7  MERCADO           60,00   55,55 D  N  270,00
//  20/03/2024 20/03/2024  3   1  ALUGUEL GARAGEM   70,00   70,00 C  S  340,00

#include "core/money.h"
#include "periodquery/consultaperiodo.h"
#include "platform/clientdataset.h"
#include "reports/consultaimpressa.h"

#include <QDateTime>

#include <memory>

namespace ConsultaTeste {

// Pairs the grouped money text with the raw cents; 10000 cents is the previous balance of 100,00
// in the table.
inline ConsultaAtual::Valor valor(qint64 centavos)
{
    return {Money::fromCents(centavos).toString(Money::Grouped), centavos};
}

// Accounts 3 to 8, subcategories 1 to 9 and categories 2 to 4, all given as text, over March 2024
// by movement date on realised values.
inline ConsultaAtual::Filtro filtro()
{
    ConsultaAtual::Filtro f;
    f.contaInicial = QStringLiteral("3");
    f.contaFinal = QStringLiteral("8");
    f.subCategoriaInicial = QStringLiteral("1");
    f.subCategoriaFinal = QStringLiteral("9");
    f.categoriaInicial = QStringLiteral("2");
    f.categoriaFinal = QStringLiteral("4");
    f.dataInicial = QDate(2024, 3, 1);
    f.dataFinal = QDate(2024, 3, 31);
    f.porDataMovimento = true;
    f.porValorPrevisto = false;
    f.naoBaixadosNoSaldoAtual = false;
    return f;
}

// Worked from the table on the realised basis: credits 210,00 + 70,00 = 280,00; debits only 40,00,
// since MERCADO is not posted; period 280,00 - 40,00 = 240,00; current 100,00 + 240,00 = 340,00.
// The count of 4 takes in every listed entry.
inline ConsultaAtual::Totais totais()
{
    ConsultaAtual::Totais t;
    t.saldoAnterior = valor(10000);
    t.debitosPeriodo = valor(4000);
    t.creditosPeriodo = valor(28000);
    t.saldoPeriodo = valor(24000);
    t.saldoAtual = valor(34000);
    t.quantidade = 4;
    return t;
}

// One sample entry: pre, rea and saldo are in cents, dc is "C" or "D", and bx is "S" or "N".
struct Linha
{
    QDate mov, efe;
    int sub, cat;
    const char *desc;
    qint64 pre, rea;
    const char *dc, *bx;
    // Running balance after the entry: 100,00 + 210,00 = 310,00, less 40,00 = 270,00, unchanged by
    // the unposted MERCADO, then plus 70,00 = 340,00.
    qint64 saldo;
    bool imagem;
};

inline const QList<Linha> &linhas()
{
    static const QList<Linha> l = {
        {QDate(2024, 3, 1), QDate(2024, 3, 2), 3, 7, "ALUGUEL LOJA", 20000, 21000, "C", "S", 31000, false},
        {QDate(2024, 3, 10), QDate(2024, 2, 28), 10, 2, "O'BRIEN 50%_OFF", 4000, 4000, "D", "S", 27000, true},
        {QDate(2024, 3, 15), QDate(2024, 3, 15), 9, 7, "MERCADO", 6000, 5555, "D", "N", 27000, false},
        {QDate(2024, 3, 20), QDate(2024, 3, 20), 3, 1, "ALUGUEL GARAGEM", 7000, 7000, "C", "S", 34000, false},
    };
    return l;
}

// The listing dataset with the period query's columns, in memory.
inline std::unique_ptr<ClientDataSet> listagem(const QList<Linha> &dados = linhas(), bool previsto = false)
{
    auto d = std::make_unique<ClientDataSet>(QStringLiteral("cds_MovimentoConsulta"));
    // Category is declared before subcategory, the reverse of Linha's order; BAIXADO, CREDITO,
    // DEBITO and IMAGEM are derived rather than copied.
    d->createDataSet({FieldDef::date(QStringLiteral("MOV_DATMOV")), FieldDef::date(QStringLiteral("MOV_DATEFE")),
                      FieldDef::integer(QStringLiteral("MOV_CODCAT")), FieldDef::integer(QStringLiteral("MOV_SUBCAT")),
                      FieldDef::text(QStringLiteral("MOV_DESMOV"), 100), FieldDef::decimal(QStringLiteral("MOV_VALPRE")),
                      FieldDef::decimal(QStringLiteral("MOV_VALREA")), FieldDef::text(QStringLiteral("MOV_DEBCRE"), 1),
                      FieldDef::decimal(QStringLiteral("MOV_SALDO")), FieldDef::integer(QStringLiteral("MOV_SEQUE")),
                      FieldDef::text(QStringLiteral("MOV_BAIXADO"), 1), FieldDef::text(QStringLiteral("BAIXADO"), 3),
                      FieldDef::decimal(QStringLiteral("CREDITO")), FieldDef::decimal(QStringLiteral("DEBITO")),
                      FieldDef::text(QStringLiteral("IMAGEM"), 1)});
    int seq = 0;
    for (const Linha &l : dados) {
        d->append();
        d->setValue(QStringLiteral("MOV_DATMOV"), l.mov);
        d->setValue(QStringLiteral("MOV_DATEFE"), l.efe);
        d->setValue(QStringLiteral("MOV_CODCAT"), l.cat);
        d->setValue(QStringLiteral("MOV_SUBCAT"), l.sub);
        d->setValue(QStringLiteral("MOV_DESMOV"), QString::fromUtf8(l.desc));
        d->setValue(QStringLiteral("MOV_VALPRE"), l.pre);
        d->setValue(QStringLiteral("MOV_VALREA"), l.rea);
        d->setValue(QStringLiteral("MOV_DEBCRE"), QLatin1String(l.dc));
        d->setValue(QStringLiteral("MOV_SALDO"), l.saldo);
        // Numbers the records 1, 2, 3 and so on in the order of dados.
        d->setValue(QStringLiteral("MOV_SEQUE"), ++seq);
        d->setValue(QStringLiteral("MOV_BAIXADO"), QLatin1String(l.bx));
        // "S" reads as SIM; anything else, here "N", reads as NÃO.
        d->setValue(QStringLiteral("BAIXADO"),
                    qstrcmp(l.bx, "S") == 0 ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        // The basis picks the value, so MERCADO puts 60,00 planned or 55,55 realised into DEBITO;
        // the other of CREDITO and DEBITO stays unset.
        const qint64 v = previsto ? l.pre : l.rea;
        d->setValue(QLatin1String(qstrcmp(l.dc, "D") == 0 ? "DEBITO" : "CREDITO"), v);
        if (l.imagem)
            d->setValue(QStringLiteral("IMAGEM"), QStringLiteral("S"));
        d->post();
    }
    // Returns on the first record; with an empty list, the dataset has all the columns and no
    // records.
    d->first();
    return d;
}

// The snapshot a print takes of that query, without a data module.
inline ConsultaImpressa impressa(const QString &idioma = QStringLiteral("P"),
                                 const ConsultaAtual::Filtro &f = filtro(), const QList<Linha> &dados = linhas())
{
    ConsultaImpressa c;
    c.contexto.idioma = idioma;
    c.contexto.filtro = f;
    c.contexto.totais = totais();
    c.contexto.ordem = QStringLiteral("Ordem Crescente de Data");
    c.contexto.cabecalho = QStringLiteral("  FAMILIA SILVA  ");
    c.contexto.rodape = QStringLiteral(" VELMORA - Versão 2.72.00 - Impresso em : 10/05/2026 10:00:05");
    // The dataset follows the filter's basis and is freed when this function returns.
    auto d = listagem(dados, f.porValorPrevisto);
    LeListagem(d.get(), c.listagem);
    // The other value's previous balance: planned 70,00.
    c.saldos.previsto = 7000;
    // Realised matches the totals' previous balance of 100,00.
    c.saldos.realizado = 10000;
    c.saldos.outro = 7000;
    return c;
}

} // namespace ConsultaTeste
