// The summary grid's model: colours and fonts by role, as the grid draws
// its cells, titles blue, bold where marked and right-aligned over amounts;
// and the model's contract under Qt's model tester.
#include "summaries/colunasresumo.h"
#include "summaries/modeloresumos.h"
#include "periodquery/modelolistagemperiodo.h"
#include "platform/clientdataset.h"
#include "tests/summaries/camposresumoteste.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QTest>

namespace {

// A row whose amounts all have the sign given; a null debit on the second.
void linha(ClientDataSet &d, const QString &data, int conta, qint64 valor, bool debitoNulo = false)
{
    d.append();
    d.setValue(QStringLiteral("DIAMESANO"), data);
    d.setValue(QStringLiteral("DATORD"), data.mid(6, 4) + data.mid(3, 2) + data.left(2));
    d.setValue(QStringLiteral("CONTA"), conta);
    d.setValue(QStringLiteral("CATEG"), 1);
    d.setValue(QStringLiteral("SUBCATEG"), 1);
    d.setValue(QStringLiteral("DESOCO"), QStringLiteral("CONTA %1").arg(conta));
    for (const char *c : {"CREDITO", "SALDO", "SALDOMOV", "SALDOEFE"})
        d.setValue(QLatin1String(c), valor);
    if (!debitoNulo)
        d.setValue(QStringLiteral("DEBITO"), valor);
    d.post();
}

const QColor Azul = ModeloListagemPeriodo::CorDestaque;
const QColor Vermelho = ModeloListagemPeriodo::CorDebito;
const QColor Preto(Qt::black);

} // namespace

class TstModeloResumos : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cores_data();
    void cores();
    void titulos();
    void valorNuloVazio();
    void testador();

private:
    ClientDataSet *m_dados = nullptr;
};

void TstModeloResumos::init()
{
    delete m_dados;
    m_dados = new ClientDataSet(QStringLiteral("Resumos"), this);
    m_dados->createDataSet(camposResumo());
    linha(*m_dados, QStringLiteral("01/03/2024"), 3, -1500);
    linha(*m_dados, QStringLiteral("02/03/2024"), 5, 0, true);
    linha(*m_dados, QStringLiteral("03/03/2024"), 8, 2500);
}

void TstModeloResumos::cores_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("campo");
    QTest::addColumn<int>("linha");
    QTest::addColumn<QColor>("cor");   // invalid: the view's own
    QTest::addColumn<bool>("negrito");

    // Balances by sign, bold where the title names a balance.
    QTest::newRow("1 P balance below zero") << 1 << "P" << "SALDO" << 0 << Vermelho << true;
    QTest::newRow("1 P balance zero") << 1 << "P" << "SALDO" << 1 << Azul << true;
    QTest::newRow("1 I balance above zero") << 1 << "I" << "SALDO" << 2 << Azul << true;
    QTest::newRow("7 F movement balance below zero") << 7 << "F" << "SALDOMOV" << 0 << Vermelho << true;
    // Debits red and credits blue whatever their sign.
    QTest::newRow("1 P debit above zero") << 1 << "P" << "DEBITO" << 2 << Vermelho << false;
    QTest::newRow("1 P credit below zero") << 1 << "P" << "CREDITO" << 0 << Azul << false;
    // The key columns black.
    QTest::newRow("1 P day") << 1 << "P" << "DIAMESANO" << 0 << Preto << false;
    QTest::newRow("15 P account") << 15 << "P" << "CONTA" << 0 << Preto << false;
    QTest::newRow("15 P name") << 15 << "P" << "DESOCO" << 2 << Preto << false;
    QTest::newRow("5 P category") << 5 << "P" << "CATEG" << 0 << Preto << false;
    // Posted and not posted: coloured by the debit or credit their title
    // names, never bold.
    QTest::newRow("9 P posted debit in SALDO above zero") << 9 << "P" << "SALDO" << 2 << Vermelho << false;
    QTest::newRow("9 P posted credit in SALDOMOV below zero") << 9 << "P" << "SALDOMOV" << 0 << Azul << false;
    QTest::newRow("9 I paid debit") << 9 << "I" << "SALDO" << 2 << Vermelho << false;
    QTest::newRow("9 I credit to receive") << 9 << "I" << "CREDITO" << 0 << Azul << false;
    // Kind 18's short English titles name no posting: balance rules first,
    // then the debit name.
    QTest::newRow("18 I paid debit in SALDO") << 18 << "I" << "SALDO" << 2 << Vermelho << false;
    // Italian kind 9 titles name no posting word of the first test: the
    // balance rule, then the debit name.
    QTest::newRow("9 T consolidated debit in SALDO") << 9 << "T" << "SALDO" << 2 << Vermelho << false;
    // A balance with no debit or credit word keeps its sign's colour.
    QTest::newRow("16 P effective balance below zero") << 16 << "P" << "SALDOEFE" << 0 << Vermelho << true;
    QTest::newRow("16 I effective balance above zero, no balance word") << 16 << "I" << "SALDOEFE" << 2 << Azul
                                                                        << false;
}

void TstModeloResumos::cores()
{
    QFETCH(int, tipo);
    QFETCH(QString, idioma);
    QFETCH(QString, campo);
    QFETCH(int, linha);
    QFETCH(QColor, cor);
    QFETCH(bool, negrito);
    ModeloResumos m(m_dados);
    m.defineColunas(LayoutDoTipo(tipo, idioma).colunas);
    const int coluna = m.columnOfField(campo);
    QVERIFY(coluna >= 0);
    const QModelIndex i = m.index(linha, coluna);
    const QVariant c = m.data(i, Qt::ForegroundRole);
    QCOMPARE(c.isValid() ? c.value<QColor>() : QColor(), cor);
    QCOMPARE(m.data(i, Qt::FontRole).value<QFont>().bold(), negrito);
    // Drawing the cells twice reads the same: no state moves.
    QCOMPARE(m.data(i, Qt::ForegroundRole), c);
}

void TstModeloResumos::titulos()
{
    ModeloResumos m(m_dados);
    m.defineColunas(LayoutDoTipo(4, QStringLiteral("P")).colunas);
    QCOMPARE(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("SUBCATEG. >"));
    QVERIFY(m.headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    QVERIFY(!m.headerData(1, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    QCOMPARE(m.headerData(3, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(), Azul);
    const auto alinhamento = [&m](int c) {
        return Qt::Alignment(m.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(alinhamento(0), Qt::AlignLeft);
    QCOMPARE(alinhamento(1), Qt::AlignLeft);
    for (int c = 2; c <= 4; ++c)
        QCOMPARE(alinhamento(c), Qt::AlignRight);
    // A title click's mark moves the bold.
    m.limpaTitulosNegrito();
    m.defineTituloNegrito(2, true);
    QVERIFY(!m.headerData(0, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    QVERIFY(m.headerData(2, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    // Amount and code cells right-aligned, names left.
    const auto celula = [&m](int c) {
        return Qt::Alignment(m.data(m.index(0, c), Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    };
    QCOMPARE(celula(0), Qt::AlignRight);
    QCOMPARE(celula(1), Qt::AlignLeft);
    QCOMPARE(celula(4), Qt::AlignRight);
}

void TstModeloResumos::valorNuloVazio()
{
    ModeloResumos m(m_dados);
    m.defineColunas(LayoutDoTipo(1, QStringLiteral("P")).colunas);
    const int debito = m.columnOfField(QStringLiteral("DEBITO"));
    QCOMPARE(m.data(m.index(1, debito)).toString(), QString());
    QVERIFY(!m.data(m.index(1, m.columnOfField(QStringLiteral("SALDO")))).toString().isEmpty());
}

void TstModeloResumos::testador()
{
    ModeloResumos m(m_dados);
    QAbstractItemModelTester t(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int tipo = 1; tipo <= 18; ++tipo)
        m.defineColunas(LayoutDoTipo(tipo, QStringLiteral("I")).colunas);
    // Rows going and coming, a sort, an empty summary and a closed one.
    linha(*m_dados, QStringLiteral("04/03/2024"), 3, 10);
    m_dados->addIndex(QStringLiteral("CONTA_DESC"), QStringLiteral("CONTA;DATORD"), true);
    m_dados->setIndexName(QStringLiteral("CONTA_DESC"));
    QCOMPARE(m.data(m.index(0, 0)).toString(), QStringLiteral("8"));
    m_dados->createDataSet(camposResumo());
    QCOMPARE(m.rowCount(), 0);
    m_dados->close();
    QCOMPARE(m.rowCount(), 0);
    QVERIFY(!m.data(m.index(0, 0), Qt::ForegroundRole).isValid());
}

QTEST_MAIN(TstModeloResumos)
#include "tst_modeloresumos.moc"
