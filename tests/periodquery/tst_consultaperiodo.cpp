#include "periodquery/consultaperiodo.h"
#include "periodquery/consultaperiodotexts.h"

#include <QTest>

// The window-free rules of the period query: the period of a day, the
// radio pairs' layout, and the click rules of the option boxes.
class TstConsultaPeriodo : public QObject
{
    Q_OBJECT

private slots:
    void periodoDoMes_data();
    void periodoDoMes();
    void regrasDasCaixas_data();
    void regrasDasCaixas();
    void layoutDosRadios();
};

void TstConsultaPeriodo::periodoDoMes_data()
{
    QTest::addColumn<QDate>("hoje");
    QTest::addColumn<QDate>("final");
    QTest::newRow("março") << QDate(2012, 3, 17) << QDate(2012, 3, 31);
    QTest::newRow("fevereiro bissexto") << QDate(2012, 2, 1) << QDate(2012, 2, 29);
    // 2100 is divisible by 4 but not a leap year: no 29th of February.
    QTest::newRow("fevereiro 2100") << QDate(2100, 2, 10) << QDate(2100, 2, 28);
    QTest::newRow("dezembro") << QDate(2026, 12, 31) << QDate(2026, 12, 31);
}

void TstConsultaPeriodo::periodoDoMes()
{
    QFETCH(QDate, hoje);
    QFETCH(QDate, final);
    const PeriodoConsulta p = PeriodoDoMes(hoje);
    QCOMPARE(p.inicial, QDate(hoje.year(), hoje.month(), 1));
    QCOMPARE(p.final, final);
    QVERIFY(p.final.isValid());
}

namespace {
// The nine boxes as text, in the order of Opcao: '1' ticked / enabled.
QString marcadas(const OpcoesFiltro &o)
{
    QString s;
    for (int i = 0; i < QuantidadeOpcoes; ++i)
        s += o.marcada(Opcao(i)) ? u'1' : u'0';
    return s;
}
QString habilitadas(const OpcoesFiltro &o)
{
    QString s;
    for (int i = 0; i < QuantidadeOpcoes; ++i)
        s += o.habilitada(Opcao(i)) ? u'1' : u'0';
    return s;
}
} // namespace

void TstConsultaPeriodo::regrasDasCaixas_data()
{
    // Clicks: the box (index of Opcao) and its new tick, "2-0" unticks
    // "Com Saldo Anterior". Columns of the results, in the order of Opcao:
    // SaldoAnterior, SaldoPeriodo, ComSaldoAnterior, Credito, Baixados,
    // NaoBaixados, Debito, ConsiderarAnterior, ConsiderarAtual.
    QTest::addColumn<QStringList>("cliques");
    QTest::addColumn<QString>("marcadas");
    QTest::addColumn<QString>("habilitadas");
    QTest::addColumn<int>("recalculos");
    QTest::newRow("crédito e débito: o último desmarcado volta")
        << QStringList{"6-0", "3-0"} << "111011111" << "111111111" << 3;
    QTest::newRow("só não baixados: considerar no atual marcado e fixo")
        << QStringList{"4-0"} << "111101111" << "111111110" << 1;
    QTest::newRow("sem não baixados: considerar desmarcados e fixos")
        << QStringList{"5-0"} << "111110100" << "111111100" << 3;
    QTest::newRow("baixados e não baixados desmarcados: não baixados volta")
        << QStringList{"5-0", "4-0"} << "111101111" << "111111111" << 7;
    QTest::newRow("sem saldo anterior e de volta")
        << QStringList{"2-0", "2-1"} << "111111111" << "111111111" << 4;
    QTest::newRow("período anterior e atual nunca reconsultam")
        << QStringList{"0-0", "1-0"} << "101111111" << "111111111" << 0;
}

void TstConsultaPeriodo::regrasDasCaixas()
{
    QFETCH(QStringList, cliques);
    QFETCH(QString, marcadas);
    QFETCH(QString, habilitadas);
    QFETCH(int, recalculos);
    OpcoesFiltro o;
    int recalculou = 0;
    o.recalcula = [&] { ++recalculou; };
    QList<int> regras(QuantidadeOpcoes, 0);
    QList<int> mudancas(QuantidadeOpcoes, 0);
    QString antes = ::marcadas(o);
    o.aoExecutarRegra = [&](Opcao op) { ++regras[int(op)]; };
    o.aoMudar = [&](Opcao op) {
        const QString agora = ::marcadas(o);
        if (agora.at(int(op)) != antes.at(int(op)))
            ++mudancas[int(op)];
        antes = agora;
    };
    for (const QString &c : cliques) {
        const Opcao op = Opcao(c.section(u'-', 0, 0).toInt());
        const bool marca = c.section(u'-', 1, 1) == QLatin1String("1");
        o.clique(op, marca);
        // The user's click is a change too: count it with the rule it runs.
    }
    QCOMPARE(::marcadas(o), marcadas);
    QCOMPARE(::habilitadas(o), habilitadas);
    QCOMPARE(recalculou, recalculos);
    // Every change of a tick made by a rule ran that box's rule once; the
    // user's clicks ran one rule each.
    for (const QString &c : cliques)
        --regras[c.section(u'-', 0, 0).toInt()];
    for (int i = 0; i < QuantidadeOpcoes; ++i) {
        int clicadas = 0;
        for (const QString &c : cliques)
            clicadas += c.section(u'-', 0, 0).toInt() == i ? 1 : 0;
        QCOMPARE(regras[i], mudancas[i] - clicadas);
    }
}

void TstConsultaPeriodo::layoutDosRadios()
{
    const LayoutRadio p = LayoutParRadio(QStringLiteral("rb_DataEfetivacao"), QStringLiteral("P"));
    QCOMPARE(p.esquerda, 84);
    QCOMPARE(p.largura, 78);
    QCOMPARE(p.larguraMovimento, 0);
    const LayoutRadio e = LayoutParRadio(QStringLiteral("rb_DataMovimento"), QStringLiteral("E"));
    QCOMPARE(e.esquerda, 103);
    QCOMPARE(e.larguraMovimento, 85);
    QCOMPARE(LayoutParRadio(QStringLiteral("rb_ValorRealizado"), QStringLiteral("T")).largura, 75);
    QCOMPARE(LayoutParRadio(QStringLiteral("rb_ValorRealizado"), QStringLiteral("X")).largura, 0);
}

QTEST_GUILESS_MAIN(TstConsultaPeriodo)
#include "tst_consultaperiodo.moc"
