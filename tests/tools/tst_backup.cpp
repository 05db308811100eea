// The backup window over a fresh database: the copy is the database the
// connection uses, complete and readable by the engine's own tool, it
// replaces the earlier one only once complete, and the program goes on
// working on its datasets afterwards.

#include "ferramentas.h"

#include "core/backup.h"
#include "core/backuptexts.h"
#include "core/frmbackup.h"
#include "core/parametros.h"
#include "platform/clientdataset.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Shows the backup window and gives it one event-loop pass before tests click it; operator-> lets
// j->widget reach its members. Each test declares it after its Ferramentas, so the window is
// deleted before the session ends.
struct Janela
{
    Janela()
    {
        f = new TfrmBackup;
        f->show();
        QCoreApplication::processEvents();
    }
    ~Janela() { delete f; }
    TfrmBackup *operator->() const { return f; }
    TfrmBackup *f;
};

// Messages are compared by their Portuguese text, the language the fresh settings row has, as the
// IDIOMA P in the isql counts shows.
QString texto(const TextoIdiomas &t) { return t.em(QStringLiteral("P")); }

// The number of entries and accounts in a database file, read by isql.
QString contagens(const QString &arquivo)
{
    QProcess isql;
    isql.start(QStringLiteral(KRV_ISQL), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                          QStringLiteral("-password"), QStringLiteral("masterkey"), arquivo});
    if (!isql.waitForStarted())
        return QStringLiteral("isql did not start");
    // With list on, isql prints name and value pairs. simplified() then folds them into one line
    // of the form "N_MOV <n> N_CON <n> IDIOMA <x>", which tests compare whole or by prefix.
    isql.write("set list on;\nselect count(*) as N_MOV from MOVIMENTO;\nselect count(*) as N_CON from CONTA;\n"
               "select IDIOMA from PARAMETROS;\nquit;\n");
    // Closing the write channel ends isql's input after the quit, so waitForFinished can return.
    isql.closeWriteChannel();
    if (!isql.waitForFinished(60000))
        return QStringLiteral("isql did not finish");
    // Standard error is appended, so an isql error shows inside a failed comparison.
    const QString saida = QString::fromUtf8(isql.readAllStandardOutput()) + QString::fromUtf8(isql.readAllStandardError());
    return saida.simplified();
}

// Returns -1 when the query fails or yields no row; no table has that count, so a comparison
// against it fails.
qint64 conta(const QString &tabela)
{
    QSqlQuery q(dmPrincipal->database());
    if (!q.exec(QStringLiteral("select count(*) from %1").arg(tabela)) || !q.next())
        return -1;
    return q.value(0).toLongLong();
}

// Inserts one entry on account 1 with sequence seque; the result is only whether exec succeeded.
bool lancamento(int seque)
{
    QSqlQuery q(dmPrincipal->database());
    return q.exec(QStringLiteral("insert into MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV, "
                                 "MOV_VALREA, MOV_DEBCRE, MOV_SEQUE) values (1, '2024-01-01', 0, 0, 'E', 1, 'D', %1)")
                      .arg(seque));
}

// True only when chattr exits with 0; a tool that cannot start or a file system without the
// attribute both count as failure.
bool chattr(const QString &opcao, const QString &pasta)
{
    return QProcess::execute(QStringLiteral("chattr"), {opcao, pasta}) == 0;
}

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void pastaComEspacos();
    void segundaSubstituiPrimeira();
    void pastaInexistente();
    void semPastaBotaoDesligado();
    void pastaSomenteLeituraMantemAnterior();
    void bancoEmServidorRecusado();
    void copiaComAsPermissoesDoBanco_data();
    void copiaComAsPermissoesDoBanco();
    void escritaRecusadaDizPorque();
    void discoCheioDizPorque();
    void textosPorIdioma_data();
    void textosPorIdioma();
};

void TestBackup::pastaComEspacos()
{
    QTemporaryDir base;
    const QString pasta = base.filePath(QStringLiteral("minhas copias"));
    QVERIFY(QDir().mkpath(pasta));
    Ferramentas t;
    // The stored path has two blanks on each side and a space in its name. The window shows it
    // unchanged, while the copy must still land in the folder itself.
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set BACKUP = '  %1  '").arg(pasta)}));
    QVERIFY(lancamento(1) && lancamento(2));
    const qint64 movimentos = conta(QStringLiteral("MOVIMENTO"));
    const qint64 contas = conta(QStringLiteral("CONTA"));
    // One dataset open and one closed before the backup, so afterwards the test can tell that only
    // the open one comes back.
    QVERIFY(dmPrincipal->cds_ContaCadastra->open());
    QVERIFY(!dmPrincipal->cds_MovimentoConsulta->isActive());

    Janela j;
    QVERIFY(j->sbt_FazerBackup->isEnabled());
    QCOMPARE(j->edt_LocalBackup->text(), QStringLiteral("  %1  ").arg(pasta));
    j->sbt_FazerBackup->click();
    QCOMPARE(t.textos(), QStringList{texto(BackupTexts::Sucesso)});
    const QString copia = QDir(pasta).filePath(QStringLiteral("MOVIMENTOCAIXA.FDB"));
    QVERIFY(QFileInfo(copia).isFile());
    // Hidden files are listed too: no temporary or partial file may remain beside the copy.
    QCOMPARE(QDir(pasta).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("MOVIMENTOCAIXA.FDB")});
    // The copy, read by isql, must hold the same counts that the live database had before the
    // click.
    QCOMPARE(contagens(copia), QStringLiteral("N_MOV %1 N_CON %2 IDIOMA P").arg(movimentos).arg(contas));

    // The program goes on: connected, the open datasets open again.
    QVERIFY(dmPrincipal->isConnected());
    QVERIFY(dmPrincipal->cds_ContaCadastra->isActive());
    QVERIFY(!dmPrincipal->cds_MovimentoConsulta->isActive());
    QVERIFY(Parametros().disponivel());
    QCOMPARE(Parametros().pastaBackup().trimmed(), pasta);
    // A new entry after the backup proves the connection still writes; the count grows by exactly
    // one.
    QVERIFY(lancamento(3));
    QCOMPARE(conta(QStringLiteral("MOVIMENTO")), movimentos + 1);
    Parametros p;
    p.defineCabecalho(QStringLiteral("Depois da copia"));
    QVERIFY(p.grava());
    // armazenado reads the stored column, so the header saved after the backup reached the table.
    QCOMPARE(t.m.armazenado(QStringLiteral("CABECALHO")).toString(), QStringLiteral("Depois da copia"));
    QVERIFY(t.m.mensagens.isEmpty());
}

void TestBackup::segundaSubstituiPrimeira()
{
    QTemporaryDir pasta;
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set BACKUP = '%1'").arg(pasta.path())}));
    Janela j;
    j->sbt_FazerBackup->click();
    const QString copia = QDir(pasta.path()).filePath(QStringLiteral("MOVIMENTOCAIXA.FDB"));
    // The first copy holds no entries. After three inserts the second click must replace it, seen
    // as N_MOV 3, with still only one file in the folder.
    QVERIFY(contagens(copia).startsWith(QStringLiteral("N_MOV 0 ")));
    QVERIFY(lancamento(1) && lancamento(2) && lancamento(3));
    j->sbt_FazerBackup->click();
    QCOMPARE(t.textos(), (QStringList{texto(BackupTexts::Sucesso), texto(BackupTexts::Sucesso)}));
    QVERIFY(contagens(copia).startsWith(QStringLiteral("N_MOV 3 ")));
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("MOVIMENTOCAIXA.FDB")});
}

void TestBackup::pastaInexistente()
{
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set BACKUP = '/nao/existe/pasta'")}));
    Janela j;
    // The button stays enabled for a folder that does not exist; the folder is checked on the
    // click, which must leave the connection up.
    QVERIFY(j->sbt_FazerBackup->isEnabled());
    j->sbt_FazerBackup->click();
    QCOMPARE(t.textos(), QStringList{texto(BackupTexts::PastaInexistente)});
    QVERIFY(dmPrincipal->isConnected());
}

void TestBackup::semPastaBotaoDesligado()
{
    Ferramentas t;
    QVERIFY(t.prepara());
    Janela j;
    // With no backup folder in the fresh settings row, both the button and the field are disabled.
    QVERIFY(!j->sbt_FazerBackup->isEnabled());
    QVERIFY(!j->edt_LocalBackup->isEnabled());
}

void TestBackup::pastaSomenteLeituraMantemAnterior()
{
    QTemporaryDir pasta;
    const QString copia = QDir(pasta.path()).filePath(QStringLiteral("MOVIMENTOCAIXA.FDB"));
    {
        QFile f(copia);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the earlier backup");
    }
    // Folder mode 0555: only an account that ignores mode bits can create files in it.
    QVERIFY(QFile::setPermissions(pasta.path(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                     | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    // The administrator writes in any folder: an immutable one stops it.
    const bool imutavel = geteuid() == 0;
    // For root the folder is also made immutable. If that fails, the test is skipped, since the
    // folder would not refuse the write.
    if (imutavel && !chattr(QStringLiteral("+i"), pasta.path()))
        QSKIP("no way to make a folder read-only for the administrator here");
    Ferramentas t;
    // The outcomes are only recorded here, so the folder is made writable again before any QVERIFY
    // can return early and leave a folder the temporary directory cannot remove.
    bool ok = t.prepara(QString(), {QStringLiteral("update PARAMETROS set BACKUP = '%1'").arg(pasta.path())});
    QStringList mensagens;
    if (ok) {
        Janela j;
        j->sbt_FazerBackup->click();
        mensagens = t.textos();
    }
    if (imutavel)
        chattr(QStringLiteral("-i"), pasta.path());
    QFile::setPermissions(pasta.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(ok);
    QCOMPARE(mensagens.size(), 1);
    QVERIFY(mensagens.at(0).startsWith(texto(BackupTexts::Falhou)));
    QVERIFY(mensagens.at(0).size() > texto(BackupTexts::Falhou).size());  // the reason follows
    QFile f(copia);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The earlier copy's bytes are untouched by the failed backup.
    QCOMPARE(f.readAll(), QByteArray("the earlier backup"));
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("MOVIMENTOCAIXA.FDB")});
    QVERIFY(dmPrincipal->isConnected());
    QVERIFY(Parametros().disponivel());
}

void TestBackup::bancoEmServidorRecusado()
{
    // The copy is made of the file the connection names; one on a server
    // is no file here.
    QTemporaryDir pasta;
    Ferramentas t;
    QVERIFY(t.prepara());
    QSqlDatabase db = dmPrincipal->database();
    const QString nome = db.databaseName();
    QVERIFY(QFileInfo(nome).isFile());
    // Closed before renaming, because QSqlDatabase uses a new database name only on the next open.
    db.close();
    db.setDatabaseName(QStringLiteral("servidor:") + nome);
    // Faz is called directly with the name prefixed by a server part. The name is restored and
    // reopened before any check, so the data module is connected again whatever the outcome.
    const Backup::Resultado r = Backup::Faz(dmPrincipal, pasta.path());
    db.setDatabaseName(nome);
    QVERIFY(db.open());
    QCOMPARE(r.situacao, Backup::Resultado::Recusado);
    // The reason given starts with the refused connection name.
    QVERIFY(r.motivo.startsWith(QStringLiteral("servidor:")));
    QVERIFY(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// The copy holds every entry and the password hashes: it takes the
// database file's permission bits, also over an earlier copy anyone read.
void TestBackup::copiaComAsPermissoesDoBanco_data()
{
    // Three database modes, from owner-only to world-readable.
    QTest::addColumn<int>("modo");
    QTest::newRow("0600") << 0600;
    QTest::newRow("0640") << 0640;
    QTest::newRow("0644") << 0644;
}

void TestBackup::copiaComAsPermissoesDoBanco()
{
    QFETCH(int, modo);
    QTemporaryDir pasta;
    const QString copia = QDir(pasta.path()).filePath(QStringLiteral("MOVIMENTOCAIXA.FDB"));
    {
        QFile f(copia);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the earlier backup");
    }
    // The earlier copy is made 0644 first, so with a 0600 database the new copy must lose the
    // group and other read bits that the old file had.
    QCOMPARE(::chmod(QFile::encodeName(copia).constData(), 0644), 0);
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set BACKUP = '%1'").arg(pasta.path())}));
    const QString banco = dmPrincipal->database().databaseName();
    QCOMPARE(::chmod(QFile::encodeName(banco).constData(), mode_t(modo)), 0);
    Janela j;
    j->sbt_FazerBackup->click();
    QCOMPARE(t.textos(), QStringList{texto(BackupTexts::Sucesso)});
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(copia).constData(), &st), 0);
    // Masking with 07777 drops the file-type bits and leaves the permissions, e.g. 0100600 & 07777
    // = 0600.
    QCOMPARE(int(st.st_mode & 07777), modo);
    QVERIFY(contagens(copia).startsWith(QStringLiteral("N_MOV 0 ")));
}

// A write the system refuses is told with the system's own reason.
void TestBackup::escritaRecusadaDizPorque()
{
    // Every write to /dev/full fails with ENOSPC, which gives a write error without filling a
    // disk.
    if (!QFileInfo(QStringLiteral("/dev/full")).exists())
        QSKIP("no /dev/full here");
    QTemporaryDir pasta;
    const QString origem = pasta.filePath(QStringLiteral("origem"));
    {
        QFile f(origem);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 3 << 20 = 3,145,728 bytes to copy.
        f.write(QByteArray(3 << 20, 'x'));
    }
    QString motivo;
    QVERIFY(!Backup::CopiaArquivo(origem, QStringLiteral("/dev/full"), &motivo, QStringLiteral("copia.FDB")));
    // The reason is the name given as the last argument, then ": ", then the system's text for
    // ENOSPC.
    QCOMPARE(motivo, QStringLiteral("copia.FDB: ") + QString::fromLocal8Bit(std::strerror(ENOSPC)));
    // With a missing source and no name given, only the end of the reason is fixed: the text for
    // ENOENT.
    QVERIFY(!Backup::CopiaArquivo(pasta.filePath(QStringLiteral("nada")), QStringLiteral("/dev/full"), &motivo));
    QVERIFY2(motivo.endsWith(QString::fromLocal8Bit(std::strerror(ENOENT))), qPrintable(motivo));
}

// The backup folder on a full file system (a small one mounted for the
// test, when the system allows it): the reason shown is the system's, and
// the earlier copy stays.
void TestBackup::discoCheioDizPorque()
{
    QTemporaryDir base;
    const QString pasta = base.filePath(QStringLiteral("pequena"));
    QVERIFY(QDir().mkpath(pasta));
    // Mounting needs root. A 256 KiB tmpfs is where the copy runs out of space; without root, or
    // if the mount fails, the test is skipped.
    if (geteuid() != 0
        || QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                                       QStringLiteral("-o"), QStringLiteral("size=256k"),
                                                       QStringLiteral("tmpfs"), pasta})
               != 0)
        QSKIP("no small file system can be mounted here");
    // The guard unmounts on every exit, including a failed check's early return, before the
    // temporary base is removed.
    const auto desmonta = qScopeGuard([&pasta] { QProcess::execute(QStringLiteral("umount"), {pasta}); });
    const QString copia = QDir(pasta).filePath(QStringLiteral("MOVIMENTOCAIXA.FDB"));
    {
        QFile f(copia);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("the earlier backup");
    }
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set BACKUP = '%1'").arg(pasta)}));
    Janela j;
    j->sbt_FazerBackup->click();
    const QStringList mensagens = t.textos();
    QCOMPARE(mensagens.size(), 1);
    QVERIFY2(mensagens.at(0).startsWith(texto(BackupTexts::Falhou)), qPrintable(mensagens.at(0)));
    QVERIFY2(mensagens.at(0).contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(mensagens.at(0)));
    QVERIFY(!mensagens.at(0).contains(QStringLiteral("Unknown error")));
    QFile f(copia);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("the earlier backup"));
    QCOMPARE(QDir(pasta).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("MOVIMENTOCAIXA.FDB")});
    QVERIFY(dmPrincipal->isConnected());
}

void TestBackup::textosPorIdioma_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("sair");
    QTest::addColumn<QString>("dicaSair");
    QTest::addColumn<QString>("fazer");
    QTest::newRow("P") << "P" << "Backup" << "&Sair" << "Sai da tela de backup" << "Fazer Backup";
    QTest::newRow("F") << "F" << "Sauvegarde" << "Exit" << QStringLiteral("Quitte l´écran des paramètres") << "Sauvegarde";
    QTest::newRow("E") << "E" << "Copia de Seguridad" << "Salida" << "Salir de la pantalla" << "Hacer Copia de Seguridad";
}

// Each row stores IDIOMA before the window is built, so the texts come from the language stored
// when it opens.
void TestBackup::textosPorIdioma()
{
    QFETCH(QString, idioma);
    QFETCH(QString, titulo);
    QFETCH(QString, sair);
    QFETCH(QString, dicaSair);
    QFETCH(QString, fazer);
    Ferramentas t;
    QVERIFY(t.prepara(QString(), {QStringLiteral("update PARAMETROS set IDIOMA = '%1'").arg(idioma)}));
    Janela j;
    QCOMPARE(j->windowTitle(), titulo);
    QCOMPARE(j->sbt_BackupSair->text(), sair);
    QCOMPARE(j->sbt_BackupSair->toolTip(), dicaSair);
    QCOMPARE(j->sbt_FazerBackup->text(), fazer);
}

QTEST_MAIN(TestBackup)
#include "tst_backup.moc"
