#pragma once

// Listings of the period query made by hand for the charts: the rows of
// cds_MovimentoConsulta as a query leaves them (CREDITO or DEBITO holding
// the value basis on the row's side, the running balance in MOV_SALDO).

#include "core/money.h"
#include "periodquery/consultaperiodo.h"
#include "platform/clientdataset.h"

#include <QDate>
#include <QList>

#include <memory>

struct LinhaListagem
{
    int seq;
    QDate mov;
    QDate efe;      // invalid: an empty effective date
    int cat;
    int sub;
    qint64 previsto; // cents
    qint64 realizado;
    const char *dc;  // "D", "C" or another sign
    qint64 saldo;    // the running balance after the row, in cents
};

inline std::unique_ptr<ClientDataSet> CriaListagem(const QList<LinhaListagem> &linhas, bool porPrevisto = false)
{
    auto d = std::make_unique<ClientDataSet>(QStringLiteral("cds_MovimentoConsulta"));
    d->createDataSet({FieldDef::integer(QStringLiteral("MOV_CODCON")), FieldDef::date(QStringLiteral("MOV_DATMOV")),
                      FieldDef::date(QStringLiteral("MOV_DATEFE")), FieldDef::integer(QStringLiteral("MOV_CODCAT")),
                      FieldDef::integer(QStringLiteral("MOV_SUBCAT")), FieldDef::text(QStringLiteral("MOV_DESMOV"), 100),
                      FieldDef::decimal(QStringLiteral("MOV_VALPRE")), FieldDef::decimal(QStringLiteral("MOV_VALREA")),
                      FieldDef::fixedText(QStringLiteral("MOV_DEBCRE"), 1), FieldDef::integer(QStringLiteral("MOV_SEQUE")),
                      FieldDef::decimal(QStringLiteral("MOV_SALDO")), FieldDef::decimal(QStringLiteral("CREDITO")),
                      FieldDef::decimal(QStringLiteral("DEBITO"))});
    for (const LinhaListagem &l : linhas) {
        d->append();
        d->setValue(QStringLiteral("MOV_CODCON"), 3);
        d->setValue(QStringLiteral("MOV_DATMOV"), l.mov);
        if (l.efe.isValid())
            d->setValue(QStringLiteral("MOV_DATEFE"), l.efe);
        d->setValue(QStringLiteral("MOV_CODCAT"), l.cat);
        d->setValue(QStringLiteral("MOV_SUBCAT"), l.sub);
        d->setValue(QStringLiteral("MOV_DESMOV"), QStringLiteral("LANCAMENTO %1").arg(l.seq));
        d->setValue(QStringLiteral("MOV_VALPRE"), l.previsto);
        d->setValue(QStringLiteral("MOV_VALREA"), l.realizado);
        d->setValue(QStringLiteral("MOV_DEBCRE"), QString::fromLatin1(l.dc));
        d->setValue(QStringLiteral("MOV_SEQUE"), l.seq);
        d->setValue(QStringLiteral("MOV_SALDO"), l.saldo);
        const qint64 valor = porPrevisto ? l.previsto : l.realizado;
        if (QLatin1String(l.dc) == QLatin1String("C"))
            d->setValue(QStringLiteral("CREDITO"), valor);
        else if (QLatin1String(l.dc) == QLatin1String("D"))
            d->setValue(QStringLiteral("DEBITO"), valor);
        d->post();
    }
    d->first();
    return d;
}

// A current query over a listing: the last run's filter with its period,
// the code ranges and the texts of the listing run.
inline void PreparaConsulta(ConsultaAtual &c, ClientDataSet *listagem, const QDate &inicial, const QDate &final)
{
    c.listagem = listagem;
    ConsultaAtual::Filtro &f = c.filtroConsultado;
    f.dataInicial = inicial;
    f.dataFinal = final;
    f.contaInicial = f.contaFinal = QStringLiteral("3");
    f.contendo = f.ou = f.exceto = QStringList(4);
    c.TextoSaldoAnterior = QStringLiteral("100,00");
    c.TextoTotalCreditos = QStringLiteral("0,00");
    c.TextoTotalDebitos = QStringLiteral("0,00");
}
