#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/dmprincipaltexts.h"
#include "core/globals.h"
#include "core/parametros.h"
#include "core/reserva.h"
#include "tests/helpers/modulodados.h"

#include <QTest>

// The settings row read and written by meaning on a real, freshly upgraded
// database, checked against what the database holds.
class TestParametros : public QObject
{
    Q_OBJECT

private slots:
    void leitura();
    void chaves_data();
    void chaves();
    void idaEVolta();
    void filtrosGravados_data();
    void filtrosGravados();
    void chavesDesligadasSobrevivemAoReinicio();
    void alteracaoRecusada();
    void semLinhaNadaSeGrava();
    void idiomaDaCaixaMensagem();
};

// Every column by meaning, as another program stored it.
void TestParametros::leitura()
{
    ModuloDados m;
    QVERIFY(m.cria());
    QVERIFY(m.executa(QStringLiteral(
        "update PARAMETROS set CABECALHO = 'Oficina Ltda', FILTROS = 'NSSNNSNNNSNNNNNNNNSCNSSNSWXYZ', "
        "EMAILUSU = 'eu@oficina.example', BACKUP = '/srv/copias', RESERVA = '3ABCDEFGHIJ2.72.00rst', "
        "IMAGUSU = ?, IDIOMA = 'E', CONTAFIXAINICIAL = 4, CONTAFIXAFINAL = 12, "
        "LOCALIMAGEMKRV = '/opt/krv/LogoKrvOficial.JPG', LOCALIMAGEMUSU = '/home/eu/logo.jpg', "
        "MOSTRASITE = 'S', ESCONDEBOTOES = 'N', ESCONDESENHA = 'S', SEQ_MOVIMENTO = 812, SEQ_RECIBO = 33, "
        "CORRIGE_SEQUENCIAL = 'S'"),
        {QByteArray("jpeg bytes")}));
    Parametros p(m.dm.get());
    QVERIFY(p.recarrega());

    QCOMPARE(p.cabecalho(), QStringLiteral("Oficina Ltda"));
    QCOMPARE(p.filtros().texto(), QStringLiteral("NSSNNSNNNSNNNNNNNNSCNSSNSWXYZ"));
    QVERIFY(!p.filtros().ligado(Filtros::DataMovimento));
    QVERIFY(p.filtros().ligado(Filtros::DataEfetivacao));
    QVERIFY(p.filtros().creditoPadrao());
    QVERIFY(p.filtros().ligado(Filtros::BaixadoSimNao));
    QCOMPARE(p.emailUsuario(), QStringLiteral("eu@oficina.example"));
    QCOMPARE(p.pastaBackup(), QStringLiteral("/srv/copias"));
    QCOMPARE(p.reserva(), QStringLiteral("3ABCDEFGHIJ2.72.00rst"));
    QCOMPARE(p.contadorAcessos(), QStringLiteral("3"));
    QCOMPARE(Reserva::VersaoBanco(p.reserva()), QStringLiteral("2.72.00"));
    QCOMPARE(p.imagemUsuario(), QByteArray("jpeg bytes"));
    QVERIFY(p.temImagemUsuario());
    QCOMPARE(p.idioma(), QStringLiteral("E"));
    QCOMPARE(p.contaFixaInicial(), 4);
    QCOMPARE(p.contaFixaFinal(), 12);
    QCOMPARE(p.localImagemKrv(), QStringLiteral("/opt/krv/LogoKrvOficial.JPG"));
    QCOMPARE(p.localImagemUsuario(), QStringLiteral("/home/eu/logo.jpg"));
    QVERIFY(p.mostraSite());
    QVERIFY(!p.escondeBotoes());
    QVERIFY(p.escondeSenha());
    QVERIFY(p.corrigeSequencial());
    QCOMPARE(p.seqMovimento(), 812);
    QCOMPARE(p.seqRecibo(), 33);

    // What a fresh database holds after the upgrade, where no value means 0
    // or "none".
    QVERIFY(m.executa(QStringLiteral("update PARAMETROS set IMAGUSU = NULL, CONTAFIXAINICIAL = NULL, "
                                     "SEQ_RECIBO = NULL, RESERVA = NULL")));
    QVERIFY(p.recarrega());
    QVERIFY(!p.temImagemUsuario());
    QCOMPARE(p.contaFixaInicial(), 0);
    QCOMPARE(p.seqRecibo(), 0);
    QCOMPARE(p.contadorAcessos(), QString());
    QCOMPARE(Reserva::VersaoBanco(p.reserva()), QString());
}

// Each switch counts as set only when it holds exactly 'S'.
void TestParametros::chaves_data()
{
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<bool>("ligada");

    for (const char *coluna : {"MOSTRASITE", "ESCONDEBOTOES", "ESCONDESENHA", "CORRIGE_SEQUENCIAL"}) {
        const QByteArray c(coluna);
        QTest::newRow(c + " S") << QString::fromLatin1(coluna) << QVariant("S") << true;
        QTest::newRow(c + " N") << QString::fromLatin1(coluna) << QVariant("N") << false;
        QTest::newRow(c + " empty") << QString::fromLatin1(coluna) << QVariant("") << false;
        QTest::newRow(c + " no value") << QString::fromLatin1(coluna) << QVariant() << false;
        QTest::newRow(c + " lower-case s") << QString::fromLatin1(coluna) << QVariant("s") << false;
    }
}

void TestParametros::chaves()
{
    QFETCH(QString, coluna);
    QFETCH(QVariant, valor);
    QFETCH(bool, ligada);

    ModuloDados m;
    QVERIFY(m.cria());
    QVERIFY(m.executa(QStringLiteral("update PARAMETROS set %1 = ?").arg(coluna), {valor}));
    Parametros p(m.dm.get());
    QVERIFY(p.recarrega());

    const bool lida = coluna == QLatin1String("MOSTRASITE") ? p.mostraSite()
                    : coluna == QLatin1String("ESCONDEBOTOES") ? p.escondeBotoes()
                    : coluna == QLatin1String("ESCONDESENHA") ? p.escondeSenha()
                                                              : p.corrigeSequencial();
    QCOMPARE(lida, ligada);
}

// Everything the windows write, in one change, as the database stores it;
// columns nobody set stay as they were.
void TestParametros::idaEVolta()
{
    ModuloDados m;
    QVERIFY(m.cria());
    QVERIFY(m.executa(QStringLiteral("update PARAMETROS set RESERVA = '2ABCDEFGHIJ2.72.00rst', "
                                     "FILTROS = 'SNNSSNSSSNSSSSSSSSNDSNNSNWXYZ'")));
    Parametros p(m.dm.get());
    QVERIFY(p.recarrega());
    const QVariant logoEmbutido = m.armazenado(QStringLiteral("IMAGKRV"));
    const QVariant localEmbutido = m.armazenado(QStringLiteral("LOCALIMAGEMKRV"));

    p.defineCabecalho(QStringLiteral("Ação & Companhia"));
    p.defineConfiguracaoFiltros(QStringLiteral("NSSNNSNNNSNNNNNNNNSCNSSNS"));
    p.defineEmailUsuario(QStringLiteral("eu@oficina.example"));
    p.definePastaBackup(QStringLiteral("/srv/cópias"));
    p.defineContadorAcessos(3);
    p.defineImagemUsuario(QByteArray("\xff\xd8 user logo", 12), QStringLiteral("/home/eu/logo.jpg"));
    QVERIFY(p.defineIdioma(QStringLiteral("T")));
    QVERIFY(!p.defineIdioma(QStringLiteral("X")));
    QVERIFY(!p.defineIdioma(QString()));
    p.defineContaFixa(5, 9);
    p.defineMostraSite(false);
    p.defineEscondeBotoes(true);
    p.defineEscondeSenha(true);
    p.defineCorrigeSequencial(true);
    p.defineSeqMovimento(120);
    p.defineSeqRecibo(45);
    QVERIFY(p.grava());
    QVERIFY(m.mensagens.isEmpty());

    const struct { const char *coluna; QVariant valor; } esperado[] = {
        {"CABECALHO", QStringLiteral("Ação & Companhia")},
        {"FILTROS", QStringLiteral("NSSNNSNNNSNNNNNNNNSCNSSNSWXYZ")},
        {"EMAILUSU", QStringLiteral("eu@oficina.example")},
        {"BACKUP", QStringLiteral("/srv/cópias")},
        {"RESERVA", QStringLiteral("3ABCDEFGHIJ2.72.00rst")},
        {"IMAGUSU", QByteArray("\xff\xd8 user logo", 12)},
        {"LOCALIMAGEMUSU", QStringLiteral("/home/eu/logo.jpg")},
        {"IDIOMA", QStringLiteral("T")},
        {"CONTAFIXAINICIAL", 5},
        {"CONTAFIXAFINAL", 9},
        {"MOSTRASITE", QStringLiteral("N")},
        {"ESCONDEBOTOES", QStringLiteral("S")},
        {"ESCONDESENHA", QStringLiteral("S")},
        {"CORRIGE_SEQUENCIAL", QStringLiteral("S")},
        {"SEQ_MOVIMENTO", 120},
        {"SEQ_RECIBO", 45},
        {"IMAGKRV", logoEmbutido},
        {"LOCALIMAGEMKRV", localEmbutido},
    };
    for (const auto &e : esperado) {
        const QVariant lido = m.armazenado(QLatin1String(e.coluna));
        if (e.valor.typeId() == QMetaType::QString)
            QCOMPARE(lido.toString().trimmed(), e.valor.toString());
        else if (e.valor.typeId() == QMetaType::QByteArray)
            QCOMPARE(lido.toByteArray(), e.valor.toByteArray());
        else if (e.valor.isNull())
            QVERIFY2(lido.isNull(), e.coluna);
        else
            QCOMPARE(lido.toLongLong(), e.valor.toLongLong());
    }

    // Back to the built-in logo, and the switches off again: the window
    // stores 'N' for the site and an empty text or no value for the rest.
    p.removeImagemUsuario();
    p.defineMostraSite(true);
    p.defineEscondeBotoes(false);
    p.defineEscondeSenha(false);
    p.defineCorrigeSequencial(false);
    QVERIFY(p.grava());
    QVERIFY(m.armazenado(QStringLiteral("IMAGUSU")).isNull());
    QCOMPARE(m.armazenado(QStringLiteral("MOSTRASITE")).toString(), QStringLiteral("S"));
    // An empty text, not "no value": a database stamped by an older
    // version gets 'S' for a missing ESCONDEBOTOES at its upgrade.
    for (const char *coluna : {"ESCONDEBOTOES", "ESCONDESENHA", "LOCALIMAGEMUSU"}) {
        const QVariant v = m.armazenado(QLatin1String(coluna));
        QVERIFY2(!v.isNull() && v.toString().isEmpty(), coluna);
    }
    QVERIFY(m.armazenado(QStringLiteral("CORRIGE_SEQUENCIAL")).isNull());

    QVERIFY(p.recarrega());
    QVERIFY(!p.temImagemUsuario());
    QVERIFY(p.mostraSite());
    QVERIFY(!p.escondeBotoes());
    QVERIFY(!p.escondeSenha());
    QVERIFY(!p.corrigeSequencial());
    QCOMPARE(p.idioma(), QStringLiteral("T"));
}

// The settings window rewrites positions 1 to 25 and keeps 26 to 29 as
// stored, whatever they hold, and however short the stored text is.
void TestParametros::filtrosGravados_data()
{
    QTest::addColumn<QString>("armazenado");
    QTest::addColumn<QString>("configuracao");
    QTest::addColumn<QString>("esperado");

    const QString janela = QStringLiteral("NSSNNSNNNSNNNNNNNNSCNSSNS");
    QTest::newRow("default tail") << "SNNSSNSSSNSSSSSSSSNDSNNSNJBJJ" << janela << QString(janela + "JBJJ");
    QTest::newRow("own tail") << "SNNSSNSSSNSSSSSSSSNDSNNSNW Y!" << janela << QString(janela + "W Y!");
    QTest::newRow("short stored") << "SNS" << janela << janela;
    QTest::newRow("26 only") << "SNNSSNSSSNSSSSSSSSNDSNNSNQ" << janela << QString(janela + "Q");
    QTest::newRow("no value") << QString() << janela << janela;
}

void TestParametros::filtrosGravados()
{
    QFETCH(QString, armazenado);
    QFETCH(QString, configuracao);
    QFETCH(QString, esperado);

    ModuloDados m;
    QVERIFY(m.cria());
    QVERIFY(m.executa(QStringLiteral("update PARAMETROS set FILTROS = ?"),
                      {armazenado.isNull() ? QVariant() : QVariant(armazenado)}));
    Parametros p(m.dm.get());
    QVERIFY(p.recarrega());

    p.defineConfiguracaoFiltros(configuracao);
    QVERIFY(p.grava());
    // CHAR(29) pads with blanks; what was written is what stands before them.
    QCOMPARE(m.armazenado(QStringLiteral("FILTROS")).toString().left(esperado.size()), esperado);
    QVERIFY(p.recarrega());
    QCOMPARE(p.filtros().texto(), esperado);
}

// A switch turned off stays off through a later upgrade, which fills in
// missing values: "off" is stored as a value.
void TestParametros::chavesDesligadasSobrevivemAoReinicio()
{
    ModuloDados m;
    QVERIFY(m.cria());
    {
        Parametros p(m.dm.get());
        QVERIFY(p.escondeBotoes()); // what the upgrade gives a new database
        QVERIFY(p.mostraSite());
        p.defineEscondeBotoes(false);
        p.defineMostraSite(false);
        QVERIFY(p.grava());
    }
    // Stamped by an older version, so the next start upgrades it again.
    QVERIFY(m.executa(QStringLiteral("update PARAMETROS set RESERVA = "
                                     "substring(RESERVA from 1 for 11) || '2.71.00' || substring(RESERVA from 19)")));
    QVERIFY(m.reinicia());
    QCOMPARE(Reserva::VersaoBanco(Parametros(m.dm.get()).reserva()), QStringLiteral("2.72.00"));
    Parametros p(m.dm.get());
    QVERIFY(!p.escondeBotoes());
    QVERIFY(!p.mostraSite());
}

// Another program changed the row: the change is refused, the user told in
// the current language, and the dataset shows the stored row again.
void TestParametros::alteracaoRecusada()
{
    ModuloDados m;
    QVERIFY(m.cria());
    IdiomaAtual = QStringLiteral("F");
    QVERIFY(m.executa(QStringLiteral("update PARAMETROS set BACKUP = '/elsewhere'")));

    Parametros p(m.dm.get());
    const QString cabecalho = p.cabecalho();
    p.defineCabecalho(QStringLiteral("Nouveau"));
    QVERIFY(!p.grava());
    QCOMPARE(m.mensagens.size(), 1);
    QCOMPARE(m.mensagens.at(0).titulo, QStringLiteral("Attention"));
    QVERIFY(m.mensagens.at(0).texto.startsWith(
        DmPrincipalTexts::GravacaoRecusada.em(QStringLiteral("F"))));
    QCOMPARE(p.cabecalho(), cabecalho);
    QCOMPARE(m.dm->cds_Parametros->changeCount(), 0);
    QCOMPARE(m.armazenado(QStringLiteral("CABECALHO")).toString(), cabecalho);
}

// With the dataset closed there is no row to change: nothing is stored and
// grava says so; GravaSequencial also tells the user.
void TestParametros::semLinhaNadaSeGrava()
{
    ModuloDados m;
    QVERIFY(m.cria());
    m.dm->cds_Parametros->close();

    Parametros p(m.dm.get());
    QVERIFY(!p.disponivel());
    p.defineSeqMovimento(99);
    QVERIFY(!p.grava());
    QVERIFY(m.mensagens.isEmpty());

    // A counter taken from no row is refused and told; the row is read
    // again, so the next store works.
    QVERIFY(!m.dm->GravaSequencial(QStringLiteral("SEQ_MOVIMENTO"), 99));
    QCOMPARE(m.mensagens.size(), 1);
    QVERIFY(m.mensagens.at(0).texto.startsWith(
        DmPrincipalTexts::GravacaoRecusada.em(QStringLiteral("P"))));
    QCOMPARE(m.armazenado(QStringLiteral("SEQ_MOVIMENTO")).toLongLong(), 0);
    QVERIFY(p.disponivel());
    QVERIFY(m.dm->GravaSequencial(QStringLiteral("SEQ_MOVIMENTO"), 99));
    QCOMPARE(m.armazenado(QStringLiteral("SEQ_MOVIMENTO")).toLongLong(), 99);
}

// Once linked, the message box's buttons follow the settings row's IDIOMA,
// not the current language; without the row, the current language.
void TestParametros::idiomaDaCaixaMensagem()
{
    CaixaMensagemRoteirizada roteiro;
    {
        ModuloDados m;
        QVERIFY(m.cria());
        LigaCaixaMensagemAoBanco();
        QVERIFY(m.executa(QStringLiteral("update PARAMETROS set IDIOMA = 'I'")));
        QVERIFY(Parametros(m.dm.get()).recarrega());
        IdiomaAtual = QStringLiteral("P");

        QCOMPARE(CaixaMensagem(QStringLiteral("Atenção"), QStringLiteral("?"), TipoPergunta), int(RespostaNao));
        QCOMPARE(roteiro.chamadas().last().idioma, QStringLiteral("I"));
        const auto &sim = roteiro.chamadas().last().formato.botao(PosicaoBotao::Meio);
        QVERIFY(sim.has_value());
        QCOMPARE(sim->legenda, QStringLiteral("Yes"));

        m.dm->cds_Parametros->close();
        CaixaMensagem(QStringLiteral("Atenção"), QStringLiteral("?"), TipoPergunta);
        QCOMPARE(roteiro.chamadas().last().idioma, QStringLiteral("P"));
    }
    IdiomaAtual = QStringLiteral("E");
    CaixaMensagem(QStringLiteral("Atención"), QStringLiteral("?"), TipoInformacao);
    QCOMPARE(roteiro.chamadas().last().idioma, QStringLiteral("E"));
    DefineFonteIdiomaCaixaMensagem(nullptr);
}

QTEST_MAIN(TestParametros)
#include "tst_parametros.moc"
