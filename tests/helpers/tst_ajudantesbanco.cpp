#include "core/dmprincipal.h"
#include "core/dmprincipaltexts.h"
#include "core/globals.h"
#include "core/parametros.h"
#include "tests/helpers/modulodados.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QTest>

// The data module's shared helpers on a real, freshly upgraded database:
// the counters of the settings row, the report footer and logos, and the
// main window's button decision.
class TestAjudantesBanco : public QObject
{
    Q_OBJECT

private slots:
    void gravaSequencial_data();
    void gravaSequencial();
    void gravaSequencialRecusado_data();
    void gravaSequencialRecusado();
    void ajustaSequencial_data();
    void ajustaSequencial();
    void ajustaSequencialRecusado();
    void rodape_data();
    void rodape();
    void logoRelatorio_data();
    void logoRelatorio();
    void logoExcel_data();
    void logoExcel();
    void escondeMostraBotoes_data();
    void escondeMostraBotoes();
};

namespace {

QByteArray jpeg(int largura, int altura)
{
    QImage imagem(largura, altura, QImage::Format_RGB32);
    imagem.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "JPG");
    return bytes;
}

// Starts like a JPEG file and then is nothing of the kind.
QByteArray quebrada()
{
    return QByteArray::fromHex("ffd8ffe000104a464946") + QByteArray(200, 'x');
}

// Entries numbered 1 to n, written by another program.
bool lancamentos(ModuloDados &m, int n)
{
    for (int i = 1; i <= n; ++i) {
        if (!m.executa(QStringLiteral("insert into MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_CODCAT, MOV_SUBCAT, "
                                      "MOV_DESMOV, MOV_VALREA, MOV_DEBCRE, MOV_SEQUE) "
                                      "values (1, '2024-03-15', 0, 0, 'ENTRY', 10, 'D', ?)"),
                       {i}))
            return false;
    }
    return true;
}

const QString Refusal = DmPrincipalTexts::GravacaoRecusada.em(QStringLiteral("P"));

} // namespace

// A counter stored through GravaSequencial reaches the database and the
// dataset, and so does the next one (entry after entry); a column that is
// no counter is not touched.
void TestAjudantesBanco::gravaSequencial_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<qint64>("valor");
    QTest::addColumn<bool>("aceito");

    QTest::newRow("entry counter") << "SEQ_MOVIMENTO" << qint64(51) << true;
    QTest::newRow("receipt counter") << "SEQ_RECIBO" << qint64(7) << true;
    QTest::newRow("largest number") << "SEQ_MOVIMENTO" << qint64(2147483646) << true;
    QTest::newRow("not a counter") << "CONTAFIXAFINAL" << qint64(9) << false;
}

void TestAjudantesBanco::gravaSequencial()
{
    QFETCH(QString, campo);
    QFETCH(qint64, valor);
    QFETCH(bool, aceito);

    ModuloDados m;
    QVERIFY(m.cria());
    const QVariant antes = m.armazenado(campo);

    for (const qint64 v : {valor, valor + 1}) {
        QCOMPARE(m.dm->GravaSequencial(campo, v), aceito);
        QCOMPARE(m.armazenado(campo).toLongLong(), aceito ? v : antes.toLongLong());
        QCOMPARE(m.dm->cds_Parametros->asInteger(campo), aceito ? v : antes.toLongLong());
        QCOMPARE(m.dm->cds_Parametros->state(), ClientDataSet::State::Browse);
    }
    QVERIFY(m.mensagens.isEmpty());
}

// Another program changed the settings row since it was read, so the store
// is refused: the user is told, false comes back so the caller stops its
// save, and the dataset shows the stored row again, so the next number
// handed out follows the stored counter and is stored.
void TestAjudantesBanco::gravaSequencialRecusado_data()
{
    QTest::addColumn<QString>("mudancaAlheia");
    QTest::addColumn<qint64>("contadorArmazenado");

    QTest::newRow("counter raised elsewhere") << "update PARAMETROS set SEQ_MOVIMENTO = 60" << qint64(60);
    QTest::newRow("other column changed") << "update PARAMETROS set CABECALHO = 'OUTRO'" << qint64(0);
}

void TestAjudantesBanco::gravaSequencialRecusado()
{
    QFETCH(QString, mudancaAlheia);
    QFETCH(qint64, contadorArmazenado);

    ModuloDados m;
    QVERIFY(m.cria());
    QCOMPARE(m.dm->cds_Parametros->asInteger("SEQ_MOVIMENTO"), 0);
    QVERIFY(m.executa(mudancaAlheia));

    QVERIFY(!m.dm->GravaSequencial(QStringLiteral("SEQ_MOVIMENTO"), 1));
    QCOMPARE(m.mensagens.size(), 1);
    QCOMPARE(m.mensagens.at(0).titulo, QStringLiteral("Atenção"));
    QCOMPARE(m.mensagens.at(0).tipo, 64);
    QVERIFY2(m.mensagens.at(0).texto.startsWith(Refusal), qPrintable(m.mensagens.at(0).texto));
    QCOMPARE(m.armazenado("SEQ_MOVIMENTO").toLongLong(), contadorArmazenado);

    // The dataset holds what is stored, with nothing pending.
    QCOMPARE(m.dm->cds_Parametros->state(), ClientDataSet::State::Browse);
    QCOMPARE(m.dm->cds_Parametros->changeCount(), 0);
    const qint64 lido = Parametros(m.dm.get()).seqMovimento();
    QCOMPARE(lido, contadorArmazenado);

    // The next save takes the next number after the stored one.
    QVERIFY2(m.dm->GravaSequencial(QStringLiteral("SEQ_MOVIMENTO"), lido + 1),
             qPrintable(m.mensagens.last().texto));
    QCOMPARE(m.armazenado("SEQ_MOVIMENTO").toLongLong(), contadorArmazenado + 1);
    QCOMPARE(m.mensagens.size(), 1);
}

// Entries 1 to 50 with the counter as given; the range deleted and the
// delete flag as given.
void TestAjudantesBanco::ajustaSequencial_data()
{
    QTest::addColumn<int>("primeiroApagado");
    QTest::addColumn<int>("ultimoApagado");
    QTest::addColumn<QString>("excluiu");
    QTest::addColumn<qint64>("contador");
    QTest::addColumn<qint64>("esperado");

    QTest::newRow("last ten deleted") << 41 << 50 << "S" << qint64(50) << qint64(40);
    QTest::newRow("middle deleted") << 20 << 30 << "S" << qint64(50) << qint64(50);
    QTest::newRow("no delete flag") << 41 << 50 << "N" << qint64(50) << qint64(50);
    QTest::newRow("flag empty") << 41 << 50 << "" << qint64(50) << qint64(50);
    QTest::newRow("all deleted") << 1 << 50 << "S" << qint64(50) << qint64(0);
    QTest::newRow("never raised") << 41 << 50 << "S" << qint64(30) << qint64(30);
    QTest::newRow("nothing deleted") << 0 << 0 << "S" << qint64(50) << qint64(50);
}

void TestAjudantesBanco::ajustaSequencial()
{
    QFETCH(int, primeiroApagado);
    QFETCH(int, ultimoApagado);
    QFETCH(QString, excluiu);
    QFETCH(qint64, contador);
    QFETCH(qint64, esperado);

    ModuloDados m;
    QVERIFY(m.cria());
    QVERIFY(lancamentos(m, 50));
    QVERIFY(m.executa(QStringLiteral("update PARAMETROS set SEQ_MOVIMENTO = ?"), {contador}));
    QVERIFY(m.executa(QStringLiteral("delete from MOVIMENTO where MOV_SEQUE between ? and ?"),
                      {primeiroApagado, ultimoApagado}));
    QVERIFY(Parametros(m.dm.get()).recarrega());

    ExcluiuMovimento = excluiu;
    QVERIFY(m.dm->AjustaSequencialMovimento());
    QCOMPARE(ExcluiuMovimento, QStringLiteral("N"));
    QCOMPARE(m.armazenado("SEQ_MOVIMENTO").toLongLong(), esperado);
    QCOMPARE(Parametros(m.dm.get()).seqMovimento(), esperado);
    QVERIFY(m.mensagens.isEmpty());
}

// Lowering the counter is refused when the row changed elsewhere: told,
// reported, the stored counter kept, and the flag consumed all the same.
void TestAjudantesBanco::ajustaSequencialRecusado()
{
    ModuloDados m;
    QVERIFY(m.cria());
    QVERIFY(lancamentos(m, 40));
    QVERIFY(m.executa(QStringLiteral("update PARAMETROS set SEQ_MOVIMENTO = 50")));
    QVERIFY(Parametros(m.dm.get()).recarrega());
    QVERIFY(m.executa(QStringLiteral("update PARAMETROS set EMAILUSU = 'x@y.z'")));

    ExcluiuMovimento = QStringLiteral("S");
    QVERIFY(!m.dm->AjustaSequencialMovimento());
    QCOMPARE(ExcluiuMovimento, QStringLiteral("N"));
    QCOMPARE(m.armazenado("SEQ_MOVIMENTO").toLongLong(), 50);
    QCOMPARE(m.mensagens.size(), 1);
    QVERIFY(m.mensagens.at(0).texto.startsWith(Refusal));
}

// The footer follows the language and the settings row's MOSTRASITE
// (only 'S' shows the address), and stays in TextoTemporario.
void TestAjudantesBanco::rodape_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QVariant>("mostraSite");
    QTest::addColumn<QString>("esperado");

    const QString site = QStringLiteral(" (www.velmora.example)");
    const QString p = QStringLiteral(" - Versão 2.72.00 - Impresso em : 05/03/2026 07:08:09");
    const QString i = QStringLiteral(" - Version 2.72.00 - Printed in : 05/03/2026 07:08:09");
    const QVariant nulo;

    QTest::newRow("P shown") << "P" << QVariant("S") << QString(" VELMORA" + site + p);
    QTest::newRow("P hidden N") << "P" << QVariant("N") << QString(" VELMORA" + p);
    QTest::newRow("P empty") << "P" << QVariant("") << QString(" VELMORA" + p);
    QTest::newRow("P no value") << "P" << nulo << QString(" VELMORA" + p);
    QTest::newRow("P lower-case s") << "P" << QVariant("s") << QString(" VELMORA" + p);
    QTest::newRow("I shown") << "I" << QVariant("S") << QString(" VELMORA" + site + i);
    QTest::newRow("unknown language")
        << "X" << QVariant("S") << QString(" VELMORA" + site + " 05/03/2026 07:08:09");
}

void TestAjudantesBanco::rodape()
{
    QFETCH(QString, idioma);
    QFETCH(QVariant, mostraSite);
    QFETCH(QString, esperado);

    ModuloDados m;
    QVERIFY(m.cria());
    QVERIFY(m.executa(QStringLiteral("update PARAMETROS set MOSTRASITE = ?"), {mostraSite}));
    QVERIFY(Parametros(m.dm.get()).recarrega());
    m.dm->SiteFabricante = QStringLiteral("www.velmora.example");
    IdiomaAtual = idioma;

    const QDateTime quando(QDate(2026, 3, 5), QTime(7, 8, 9));
    QCOMPARE(m.dm->RODAPERELATORIO(quando), esperado);
    QCOMPARE(m.dm->TextoTemporario, esperado);
}

// The report logo: the user's when stored, else the built-in one; no
// picture or one that does not decode gives a null image, not an error.
void TestAjudantesBanco::logoRelatorio_data()
{
    QTest::addColumn<QByteArray>("logoUsuario");
    QTest::addColumn<QByteArray>("logoEmbutido");
    QTest::addColumn<QSize>("tamanho");

    const QByteArray nenhum;
    QTest::newRow("user logo") << jpeg(30, 20) << jpeg(40, 10) << QSize(30, 20);
    QTest::newRow("built-in logo") << nenhum << jpeg(40, 10) << QSize(40, 10);
    QTest::newRow("no logo at all") << nenhum << nenhum << QSize();
    QTest::newRow("broken user logo") << quebrada() << jpeg(40, 10) << QSize();
    QTest::newRow("broken built-in logo") << nenhum << quebrada() << QSize();
}

void TestAjudantesBanco::logoRelatorio()
{
    QFETCH(QByteArray, logoUsuario);
    QFETCH(QByteArray, logoEmbutido);
    QFETCH(QSize, tamanho);

    ModuloDados m;
    QVERIFY(m.cria(logoEmbutido));
    QCOMPARE(Parametros(m.dm.get()).imagemKrv(), logoEmbutido);
    if (!logoUsuario.isEmpty()) {
        Parametros parametros(m.dm.get());
        parametros.defineImagemUsuario(logoUsuario, m.pasta() + QStringLiteral("usuario.jpg"));
        QVERIFY(parametros.grava());
    }

    const QImage imagem = m.dm->RecuperaImagemParaRelatorio();
    QCOMPARE(imagem.isNull(), !tamanho.isValid());
    if (tamanho.isValid())
        QCOMPARE(imagem.size(), tamanho);
    QVERIFY(m.mensagens.isEmpty());
}

// The spreadsheet logo file: the user's file while a user logo is stored
// and the file is a readable picture, else the built-in logo file when it
// is one, else none. The previous choice never lingers.
void TestAjudantesBanco::logoExcel_data()
{
    QTest::addColumn<bool>("logoUsuarioGravado");
    QTest::addColumn<QByteArray>("arquivoUsuario");
    QTest::addColumn<QByteArray>("arquivoEmbutido");
    QTest::addColumn<QString>("esperado");

    const QByteArray nenhum;
    QTest::newRow("user file") << true << jpeg(30, 20) << jpeg(40, 10) << "usuario.jpg";
    QTest::newRow("user file without built-in") << true << jpeg(30, 20) << nenhum << "usuario.jpg";
    QTest::newRow("user file gone") << true << nenhum << jpeg(40, 10) << "LogoKrvOficial.JPG";
    QTest::newRow("user file broken") << true << quebrada() << jpeg(40, 10) << "LogoKrvOficial.JPG";
    QTest::newRow("no user logo stored") << false << jpeg(30, 20) << jpeg(40, 10) << "LogoKrvOficial.JPG";
    QTest::newRow("built-in file gone") << false << nenhum << nenhum << "";
    QTest::newRow("built-in file broken") << false << nenhum << quebrada() << "";
    QTest::newRow("both broken") << true << quebrada() << quebrada() << "";
}

void TestAjudantesBanco::logoExcel()
{
    QFETCH(bool, logoUsuarioGravado);
    QFETCH(QByteArray, arquivoUsuario);
    QFETCH(QByteArray, arquivoEmbutido);
    QFETCH(QString, esperado);

    ModuloDados m;
    QVERIFY(m.cria(arquivoEmbutido.isEmpty() ? QByteArray() : arquivoEmbutido));
    const QString usuario = m.pasta() + QStringLiteral("usuario.jpg");
    if (!arquivoUsuario.isEmpty()) {
        QFile f(usuario);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(arquivoUsuario);
    }
    if (logoUsuarioGravado) {
        Parametros parametros(m.dm.get());
        parametros.defineImagemUsuario(jpeg(30, 20), usuario);
        QVERIFY(parametros.grava());
    } else {
        // A path left behind without a stored logo does not count.
        QVERIFY(m.executa(QStringLiteral("update PARAMETROS set LOCALIMAGEMUSU = ?"), {usuario}));
        QVERIFY(Parametros(m.dm.get()).recarrega());
    }

    ImagemExcel = QStringLiteral("/stale/choice.jpg");
    const QString escolhido = m.dm->RecuperaImagemParaExcel();
    QCOMPARE(escolhido, ImagemExcel);
    QCOMPARE(escolhido, esperado.isEmpty() ? QString() : m.pasta() + esperado);
}

// The user-messages button is hidden only when ESCONDEBOTOES is exactly
// 'S'; the main window's layout is told the decision each time.
void TestAjudantesBanco::escondeMostraBotoes_data()
{
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<bool>("esconde");

    QTest::newRow("S") << QVariant("S") << true;
    QTest::newRow("N") << QVariant("N") << false;
    QTest::newRow("empty") << QVariant("") << false;
    QTest::newRow("no value") << QVariant() << false;
    QTest::newRow("lower-case s") << QVariant("s") << false;
    QTest::newRow("blank") << QVariant(" ") << false;
}

void TestAjudantesBanco::escondeMostraBotoes()
{
    QFETCH(QVariant, valor);
    QFETCH(bool, esconde);

    ModuloDados m;
    QVERIFY(m.cria());
    QVERIFY(m.executa(QStringLiteral("update PARAMETROS set ESCONDEBOTOES = ?"), {valor}));
    QVERIFY(Parametros(m.dm.get()).recarrega());

    QCOMPARE(m.dm->EscondeMostraBotoes(), esconde); // no layout registered yet

    QList<bool> pedidos;
    m.dm->setLayoutBotoes([&](bool e) { pedidos.append(e); });
    QCOMPARE(m.dm->EscondeMostraBotoes(), esconde);
    QCOMPARE(pedidos, QList<bool>{esconde});
}

QTEST_MAIN(TestAjudantesBanco)
#include "tst_ajudantesbanco.moc"
