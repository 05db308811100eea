#include "tests/periodquery/listagemteste.h"

#include "periodquery/execucaoperiodo.h"
#include "periodquery/sqlconsultaperiodo.h"
#include "platform/clientdataset.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// The period query's run without any window: what it leaves in the current
// query (the last run's filter, totals and texts, the statements a re-run
// uses), where it stops, and the running balance it stores, over the small
// book of listagemteste.h.
class TstExecucaoPeriodo : public QObject
{
    Q_OBJECT

private slots:
    void totaisETextos_data();
    void totaisETextos();
    void checagensNaoMudamAUltimaConsulta_data();
    void checagensNaoMudamAUltimaConsulta();
    void todasContasDaUltimaConsulta();
    void todosLancamentosSemSaldoAnterior();
    void reexecucao();
    void recusaDoBanco();
    void saldosEmBlocos();
};

namespace {

struct Execucao : ListagemTeste
{
    ConsultaAtual c;

    bool prepara()
    {
        if (!criaLivro())
            return false;
        c.listagem = m.dm->cds_MovimentoConsulta;
        return true;
    }
    ResultadoExecucao executa(const ConsultaAtual::Filtro &f)
    {
        OpcoesExecucao o;
        o.hoje = QDate(2024, 3, 12);
        return ExecutaConsulta(*m.dm, c, f, o);
    }
    // Accounts 3 to 8 in March 2024, realised values by movement date.
    static ConsultaAtual::Filtro marcoTodas()
    {
        ConsultaAtual::Filtro f = marco();
        f.contaFinal = QStringLiteral("8");
        return f;
    }
    // The listed entries' numbers and the running balance each shows.
    QStringList listados() const
    {
        QStringList r;
        ClientDataSet *d = c.listagem;
        const int fs = d->fieldIndex(QStringLiteral("MOV_SEQUE"));
        const int fb = d->fieldIndex(QStringLiteral("MOV_SALDO"));
        for (int i = 0; i < d->recordCount(); ++i)
            r << QStringLiteral("%1:%2").arg(d->valueAt(i, fs).toInt()).arg(d->valueAt(i, fb).toLongLong());
        return r;
    }
};

} // namespace

void TstExecucaoPeriodo::totaisETextos_data()
{
    QTest::addColumn<bool>("previsto");
    QTest::addColumn<QStringList>("textos");  // the seven amounts as shown, then the count
    QTest::addColumn<QStringList>("simples"); // TextoSaldoAnterior, Corrente, TotalCreditos, TotalDebitos
    QTest::addColumn<QStringList>("listados");

    // Before March: +100,00 -25,00 (not posted, counted) -15,00 on accounts 3 to 8.
    QTest::newRow("realised") << false
                              << QStringList{"100,00", "40,00", "60,00", "95,55", "280,00", "184,45", "244,45", "4"}
                              << QStringList{"60,00", "244,45", "280,00", "95,55"}
                              << QStringList{"3:27000", "4:23000", "5:17445", "6:24445"};
    QTest::newRow("planned") << true
                             << QStringList{"100,00", "45,00", "55,00", "100,00", "270,00", "170,00", "225,00", "4"}
                             << QStringList{"55,00", "225,00", "270,00", "100,00"}
                             << QStringList{"3:25500", "4:21500", "5:15500", "6:22500"};
}

void TstExecucaoPeriodo::totaisETextos()
{
    QFETCH(bool, previsto);
    QFETCH(QStringList, textos);
    QFETCH(QStringList, simples);
    QFETCH(QStringList, listados);

    Execucao t;
    QVERIFY(t.prepara());
    ConsultaAtual::Filtro f = Execucao::marcoTodas();
    f.porValorPrevisto = previsto;
    const ResultadoExecucao r = t.executa(f);
    QVERIFY2(r.ok(), qPrintable(r.mensagem));
    QVERIFY(r.comSaldoAnterior);
    const ConsultaAtual::Totais &tt = t.c.totais;
    QCOMPARE((QStringList{tt.creditosAnteriores.texto, tt.debitosAnteriores.texto, tt.saldoAnterior.texto,
                          tt.debitosPeriodo.texto, tt.creditosPeriodo.texto, tt.saldoPeriodo.texto,
                          tt.saldoAtual.texto, QString::number(tt.quantidade)}),
             textos);
    QCOMPARE(tt.saldoAtual.centavos, tt.saldoAnterior.centavos + tt.saldoPeriodo.centavos);
    QCOMPARE((QStringList{t.c.TextoSaldoAnterior, t.c.TextoSaldoCorrente, t.c.TextoTotalCreditos,
                          t.c.TextoTotalDebitos}),
             simples);
    QCOMPARE(previsto ? t.c.SaldoAnteriorPrevisto : t.c.SaldoAnteriorRealizado, tt.saldoAnterior.centavos);
    // The listing shows the balances it stored.
    QCOMPARE(t.listados(), listados);
    for (const QString &s : listados)
        QVERIFY2(t.saldosArmazenados().contains(s), qPrintable(s));
    QCOMPARE(t.c.listagem->changeCount(), 0);
    // The last run: its filter with the ranges completed, the other value's
    // previous balance, the summary panel's toggle.
    QCOMPARE(t.c.filtroConsultado.porValorPrevisto, previsto);
    QCOMPARE(t.c.filtroConsultado.subCategoriaInicial, QStringLiteral(""));
    QVERIFY(!t.c.filtroConsultado.todasContas);
    QCOMPARE(t.c.VariasSubcategorias, QStringLiteral("S"));
    QVERIFY(t.c.SqlSaldoAnteriorOutroValor.contains(previsto ? QLatin1String("MOV_VALREA")
                                                                : QLatin1String("MOV_VALPRE")));
    QCOMPARE(t.c.EstadoGridResumo, QStringLiteral("1"));
    // The screen's state is the window's.
    QVERIFY(t.c.EstadoConsulta.isEmpty());
}

void TstExecucaoPeriodo::checagensNaoMudamAUltimaConsulta_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("etapa");
    QTest::addColumn<QString>("foco");
    QTest::newRow("alternative word alone") << "ou" << int(ResultadoExecucao::Etapa::PalavrasOu) << "";
    QTest::newRow("final account below initial") << "conta" << int(ResultadoExecucao::Etapa::Checagem)
                                                 << "edt_ContaCodigoInicial";
    QTest::newRow("code that is no number") << "sub" << int(ResultadoExecucao::Etapa::Checagem)
                                            << "edt_SubCategoriaCodigoInicial";
}

void TstExecucaoPeriodo::checagensNaoMudamAUltimaConsulta()
{
    QFETCH(QString, campo);
    QFETCH(int, etapa);
    QFETCH(QString, foco);

    Execucao t;
    QVERIFY(t.prepara());
    QVERIFY(t.executa(Execucao::marcoTodas()).ok());
    const ConsultaAtual::Filtro antes = t.c.filtroConsultado;
    const QString sqlAntes = t.c.SqlConsulta.sql;

    ConsultaAtual::Filtro f = Execucao::marcoTodas();
    f.subCategoriaFinal = QStringLiteral("9");
    if (campo == QLatin1String("ou"))
        f.ou[0] = QStringLiteral("LUZ");
    else if (campo == QLatin1String("conta"))
        f.contaInicial = QStringLiteral("9");
    else
        f.subCategoriaInicial = QStringLiteral("x9");
    const ResultadoExecucao r = t.executa(f);
    QCOMPARE(int(r.falha), etapa);
    QVERIFY(!r.mensagem.isEmpty());
    // Nothing of the current query changed: its listing and totals stand.
    QCOMPARE(t.c.totais.quantidade, 4);
    QVERIFY(t.m.dm->cds_MovimentoConsulta->isActive());
    QCOMPARE(t.m.dm->cds_MovimentoConsulta->recordCount(), 4);
    if (etapa == int(ResultadoExecucao::Etapa::Checagem)) {
        QCOMPARE(r.foco, foco);
        // The refused filter comes back completed, the last run's stays.
        QCOMPARE(r.filtro.subCategoriaFinal, QStringLiteral("9"));
    }
    QCOMPARE(t.c.filtroConsultado.contaInicial, antes.contaInicial);
    QCOMPARE(t.c.filtroConsultado.subCategoriaFinal, antes.subCategoriaFinal);
    QCOMPARE(t.c.SqlConsulta.sql, sqlAntes);
}

void TstExecucaoPeriodo::todasContasDaUltimaConsulta()
{
    Execucao t;
    QVERIFY(t.prepara());
    // "Todas as Contas": the range is left out, account 5 and 8 listed too
    // though the edits say 3 to 3.
    t.c.TodasContas = QStringLiteral("S");
    QVERIFY(t.executa(Execucao::marco()).ok());
    QVERIFY(t.c.filtroConsultado.todasContas);
    QCOMPARE(t.c.totais.quantidade, 4);
    // A click into an account edit changes the live flag, not the last run.
    t.c.TodasContas = QStringLiteral("N");
    QVERIFY(t.c.filtroConsultado.todasContas);
    OpcoesExecucao o;
    o.hoje = QDate(2024, 3, 12);
    QVERIFY(ExecutaListagemConsultada(*t.m.dm, t.c, o).ok());
    QCOMPARE(t.c.totais.quantidade, 4);
    // The next run takes the live one.
    QVERIFY(t.executa(Execucao::marco()).ok());
    QVERIFY(!t.c.filtroConsultado.todasContas);
    QCOMPARE(t.c.totais.quantidade, 2);
}

void TstExecucaoPeriodo::todosLancamentosSemSaldoAnterior()
{
    Execucao t;
    QVERIFY(t.prepara());
    QVERIFY(t.executa(Execucao::marcoTodas()).ok());
    QVERIFY(!t.c.SqlSaldoAnterior.vazia());
    t.c.TodosLancamentos = QStringLiteral("S");
    const ResultadoExecucao r = t.executa(Execucao::marcoTodas());
    QVERIFY(r.ok());
    QVERIFY(!r.comSaldoAnterior);
    QVERIFY(t.c.filtroConsultado.todosLancamentos);
    // No statement of the earlier run is left for either value.
    QVERIFY(t.c.SqlSaldoAnterior.vazia());
    QVERIFY(t.c.SqlSaldoAnteriorOutroValor.isEmpty());
    QCOMPARE(t.c.TextoSaldoAnterior, QStringLiteral("0,00"));
    QCOMPARE(t.c.totais.saldoAnterior.centavos, qint64(0));
    // The previous balance of the last run: nothing to run.
    const ResultadoExecucao s = ExecutaSaldoAnteriorConsultado(*t.m.dm, t.c);
    QVERIFY(s.ok());
    QVERIFY(!s.comSaldoAnterior);
}

void TstExecucaoPeriodo::reexecucao()
{
    Execucao t;
    QVERIFY(t.prepara());
    ConsultaAtual c2;
    // Nothing before a run.
    QVERIFY(ExecutaListagemConsultada(*t.m.dm, c2, {}).ok());
    QVERIFY(!t.c.listagem->isActive());

    QVERIFY(t.executa(Execucao::marcoTodas()).ok());
    // An entry before the period changes: the previous balance and the
    // listing run again from the last run's statements.
    QVERIFY(t.m.executa(QStringLiteral("update MOVIMENTO set MOV_VALREA = 50 where MOV_SEQUE = 1")));
    QVERIFY(ExecutaSaldoAnteriorConsultado(*t.m.dm, t.c).ok());
    QCOMPARE(t.c.totais.saldoAnterior.texto, QStringLiteral("10,00"));
    QVERIFY(ExecutaListagemConsultada(*t.m.dm, t.c, {}).ok());
    QCOMPARE(t.c.totais.saldoAtual.texto, QStringLiteral("194,45"));
    QCOMPARE(t.c.TextoSaldoCorrente, QStringLiteral("194,45"));
    QVERIFY(t.saldosArmazenados().contains(QStringLiteral("6:19445")));
}

void TstExecucaoPeriodo::recusaDoBanco()
{
    Execucao t;
    QVERIFY(t.prepara());
    QVERIFY(t.executa(Execucao::marcoTodas()).ok());
    t.c.SqlConsulta.sql = QStringLiteral("select * from TABELA_QUE_NAO_HA");
    const ResultadoExecucao r = ExecutaListagemConsultada(*t.m.dm, t.c, {});
    QCOMPARE(r.falha, ResultadoExecucao::Etapa::Listagem);
    QVERIFY2(r.mensagem.contains(QLatin1String("TABELA_QUE_NAO_HA")), qPrintable(r.mensagem));
    t.c.SqlSaldoAnterior.sql = QStringLiteral("select * from OUTRA_QUE_NAO_HA");
    const ResultadoExecucao s = ExecutaSaldoAnteriorConsultado(*t.m.dm, t.c);
    QCOMPARE(s.falha, ResultadoExecucao::Etapa::SaldoAnterior);
}

// More entries than one block of stored balances holds, in a number that
// leaves a partial block: every balance stored is the one listed.
void TstExecucaoPeriodo::saldosEmBlocos()
{
    Execucao t;
    QVERIFY(t.prepara());
    {
        QSqlDatabase db = t.m.outra();
        QVERIFY(db.transaction());
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral("insert into MOVIMENTO (MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_DATEFE, "
                                         "MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, "
                                         "MOV_BAIXADO) values (?, 8, ?, ?, 1, 3, 'X', ?, ?, ?, 'S')")));
        for (int i = 0; i < 601; ++i) {
            const QDate dia = QDate(2024, 3, 1).addDays(i % 31);
            q.addBindValue(100 + i);
            q.addBindValue(dia);
            q.addBindValue(dia);
            const QString valor = QStringLiteral("%1.%2").arg(i).arg(i % 100, 2, 10, QLatin1Char('0'));
            q.addBindValue(valor);
            q.addBindValue(valor);
            q.addBindValue(i % 3 ? QStringLiteral("C") : QStringLiteral("D"));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        QVERIFY(db.commit());
    }
    const ResultadoExecucao r = t.executa(Execucao::marcoTodas());
    QVERIFY2(r.ok(), qPrintable(r.mensagem));
    QCOMPARE(r.listagem.quantidade, 605);
    QVERIFY2(!r.listagem.gravacaoRecusada, qPrintable(r.listagem.motivo));
    const QStringList listados = t.listados();
    // Every stored balance was 0.
    QCOMPARE(r.listagem.alterados, int(listados.size() - listados.filter(QRegularExpression(":0$")).size()));
    QVERIFY(r.listagem.alterados > 600);
    const QStringList armazenados = t.saldosArmazenados();
    for (const QString &s : listados)
        QVERIFY2(armazenados.contains(s), qPrintable(s));
    // Run again: nothing differs.
    QCOMPARE(t.executa(Execucao::marcoTodas()).listagem.alterados, 0);
}

QTEST_MAIN(TstExecucaoPeriodo)
#include "tst_execucaoperiodo.moc"
