/*
 * Tests SelecionaArquivoExcel, which asks for a target path through a file dialog and then accepts
 * it, asks about replacing it, or refuses it. DefineRoteiroArquivoExcel swaps the real dialog for
 * a lambda that records the proposed name and filter and returns scripted answers.
 * CaixaMensagemRoteirizada records every message box call and plays back scripted answers. A
 * refusal empties the returned path, sets the shared global CancelaExcel to "S" and shows a
 * message in the language held by the shared global IdiomaAtual, so init and cleanup reset both
 * globals around each test. AbrePlanilhaGravada is also checked for what it tells the user after a
 * file is written.
 */
#include "core/arquivoexcel.h"
#include "core/caixamensagem.h"
#include "core/globals.h"
#include "platform/desktopfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// The choice of the file a spreadsheet export writes: its refusals, their
// messages in five languages, and the files it must leave alone.
class TestArquivoExcel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nomePropostoEFiltro();
    void recusas_data();
    void recusas();
    void idiomaDesconhecidoNaoMostraMensagem();
    void arquivoExistenteFicaIntacto();
    void substituicaoPerguntada_data();
    void substituicaoPerguntada();
    void arquivoSomenteLeitura();
    void semProgramaDizOndeGravou_data();
    void semProgramaDizOndeGravou();

private:
    // Answers the dialog with a path (no value: cancelled).
    void responde(const std::optional<QString> &caminho)
    {
        // A single answer is a one-item script. Any later dialog call is cancelled.
        respondeEmOrdem({caminho});
    }
    // Answers the dialog with these in turn (then cancels), counting the calls.
    void respondeEmOrdem(QList<std::optional<QString>> caminhos)
    {
        // Reset so each test counts only its own dialog calls.
        m_dialogos = 0;
        DefineRoteiroArquivoExcel([this, caminhos](const QString &proposto, const QString &filtro) {
            m_proposto = proposto;
            m_filtro = filtro;
            // The post-increment gives the first call index 0. Once the list runs out, every call
            // returns nullopt (a cancel), so a dialog that keeps coming back still ends.
            const int vez = m_dialogos++;
            return vez < caminhos.size() ? caminhos.at(vez) : std::nullopt;
        });
    }

    // The last name and filter passed to the dialog, kept so tests can check what was proposed.
    QString m_proposto;
    QString m_filtro;
    int m_dialogos = 0;
};

void TestArquivoExcel::init()
{
    IdiomaAtual = QStringLiteral("P");
    // A non-empty start value lets tests see that a successful choice clears CancelaExcel to an
    // empty string.
    CancelaExcel = QStringLiteral("stale");
}

void TestArquivoExcel::cleanup()
{
    // An empty function removes the script so no later test calls a lambda bound to this object.
    DefineRoteiroArquivoExcel({});
    IdiomaAtual = QStringLiteral("P");
}

// Runs first: a new program proposes "Excel.xlsx" in a folder that is there
// (the documents folder, else the home folder, never the program's), then
// the last name chosen.
void TestArquivoExcel::nomePropostoEFiltro()
{
    QTemporaryDir casa;
    // HOME and XDG_CONFIG_HOME point at a fresh temporary folder, so the proposed folder and
    // anything kept under the config folder start from an empty home.
    qputenv("HOME", QFile::encodeName(casa.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(casa.filePath(QStringLiteral(".config"))));
    CaixaMensagemRoteirizada caixa;
    responde(std::nullopt);
    SelecionaArquivoExcel();
    // No Documents folder exists yet, so the proposal falls back to the home folder itself.
    QCOMPARE(m_proposto, casa.filePath(QStringLiteral("Excel.xlsx")));
    QVERIFY(QDir(casa.path()).mkdir(QStringLiteral("Documents")));
    SelecionaArquivoExcel();
    QCOMPARE(m_proposto, casa.filePath(QStringLiteral("Documents/Excel.xlsx")));
    // limpa drops the calls recorded so far.
    caixa.limpa();

    QTemporaryDir pasta;
    const QString escolhido = pasta.filePath(QStringLiteral("contas.xlsx"));
    responde(escolhido);
    QCOMPARE(SelecionaArquivoExcel(), escolhido);
    QCOMPARE(m_filtro, QStringLiteral("Excel (*.xlsx)"));
    QCOMPARE(CancelaExcel, QString());
    QVERIFY(caixa.chamadas().isEmpty());
    // Choosing a new name returns it without creating the file.
    QVERIFY(!QFileInfo::exists(escolhido));

    responde(std::nullopt);
    SelecionaArquivoExcel();
    // After a successful choice, the next dialog proposes that same path.
    QCOMPARE(m_proposto, escolhido);
}

void TestArquivoExcel::recusas_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("mensagem");

    // One row per language: a dialog title and three texts. A .csv name and a name without
    // extension share the missing-extension text, and a lock file and a folder share the "is open"
    // text, which shows the file name in upper case.
    const struct { const char *idioma, *titulo, *cancelada, *semExtensao, *aberto; } linhas[] = {
        {"P", "Atenção", "Exportação para Excel Cancelada",
         "O Arquivo Selecionado não\rContém a Extensão .XLS.\rExportação para Excel Cancelada",
         "Arquivo DADOS.XLSX\rEstá Aberto"},
        {"I", "Attention", "Export to Excel Canceled",
         "The Selected File does not\rContain the .XLS Extension.\rExport to Excel Canceled",
         "DADOS.XLSX File\rIs Open"},
        {"E", "Atención", "Exportación a Excel Cancelada",
         "El Archivo Seleccionado no\rContiene la Extensión .XLS.\rExportación a Excel Cancelada",
         "El Archivo DADOS.XLSX\rEstá Abierto"},
        {"F", "Attention", "Exporter vers Excel Annulé",
         "Le Fichier Sélectionné\rne Contient pas l´Extension .XLS.\rExporter vers Excel Annulé",
         "Le Fichier Est Ouvert\rDADOS.XLSX"},
        {"T", "Attenzione", "Esporta in Excel Annullato",
         "Il File Selezionato non\rContiene l´Estensione .XLS.\rEsporta in Excel Annullato",
         "Il file è Aperto\rDADOS.XLSX"},
    };
    for (const auto &l : linhas) {
        const QString idioma = QString::fromLatin1(l.idioma);
        const QString titulo = QString::fromUtf8(l.titulo);
        QTest::addRow("%s cancelled", l.idioma) << idioma << "cancelada" << titulo
                                                << QString::fromUtf8(l.cancelada);
        QTest::addRow("%s csv", l.idioma) << idioma << "csv" << titulo
                                          << QString::fromUtf8(l.semExtensao);
        QTest::addRow("%s no extension", l.idioma) << idioma << "sem extensao" << titulo
                                                   << QString::fromUtf8(l.semExtensao);
        QTest::addRow("%s lock file", l.idioma) << idioma << "trava" << titulo
                                                << QString::fromUtf8(l.aberto);
        QTest::addRow("%s folder", l.idioma) << idioma << "pasta" << titulo
                                             << QString::fromUtf8(l.aberto);
        // Rows with an empty title and message are expected to be accepted: ".XLS" in the middle
        // of a name, an upper-case extension, and a lock file left for a different name.
        QTest::addRow("%s XLS inside the name", l.idioma) << idioma << "xls no meio" << "" << "";
        QTest::addRow("%s upper case", l.idioma) << idioma << "maiusculas" << "" << "";
        QTest::addRow("%s stale lock of another file", l.idioma) << idioma << "outra trava" << ""
                                                                 << "";
    }
}

void TestArquivoExcel::recusas()
{
    QFETCH(QString, idioma);
    QFETCH(QString, caso);
    QFETCH(QString, titulo);
    QFETCH(QString, mensagem);

    IdiomaAtual = idioma;
    QTemporaryDir pasta;
    const QString dados = pasta.filePath(QStringLiteral("dados.xlsx"));
    std::optional<QString> caminho;
    if (caso == u"csv") {
        caminho = pasta.filePath(QStringLiteral("dados.csv"));
    } else if (caso == u"sem extensao") {
        caminho = pasta.filePath(QStringLiteral("dados"));
    } else if (caso == u"trava") {
        QFile(dados).open(QIODevice::WriteOnly);
        // The second, empty file is the lock file named after dados.xlsx, and its presence makes
        // the export treat the file as open.
        QFile(pasta.filePath(QStringLiteral(".~lock.dados.xlsx#"))).open(QIODevice::WriteOnly);
        caminho = dados;
    } else if (caso == u"pasta") {
        // A folder with the file's name cannot be opened as a file, and it is reported with the
        // same "is open" text.
        QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("dados.xlsx")));
        caminho = dados;
    } else if (caso == u"xls no meio") {
        caminho = pasta.filePath(QStringLiteral("dados.XLS.txt"));
    } else if (caso == u"maiusculas") {
        caminho = pasta.filePath(QStringLiteral("DADOS.XLSX"));
    } else if (caso == u"outra trava") {
        QFile(dados).open(QIODevice::WriteOnly);
        QFile(pasta.filePath(QStringLiteral(".~lock.outros.xlsx#"))).open(QIODevice::WriteOnly);
        caminho = dados;
    }
    responde(caminho);

    CaixaMensagemRoteirizada caixa;
    // A file that is there is replaced once the user says so.
    const bool existe = caminho && QFileInfo::exists(*caminho);
    // An existing file first brings up the replace question. Answering Yes lets the remaining
    // checks decide.
    if (existe)
        caixa.responde(RespostaSim);
    const QString escolhido = SelecionaArquivoExcel();
    if (mensagem.isEmpty()) {
        QCOMPARE(CancelaExcel, QString());
        QCOMPARE(escolhido, *caminho);
        // On acceptance, the only box that may appear is that replace question.
        QCOMPARE(caixa.chamadas().size(), existe ? 1 : 0);
        return;
    }
    QCOMPARE(CancelaExcel, QStringLiteral("S"));
    QCOMPARE(escolhido, QString());
    QCOMPARE(caixa.chamadas().size(), 1);
    const ChamadaCaixaMensagem &c = caixa.chamadas().first();
    QCOMPARE(c.titulo, titulo);
    QCOMPARE(c.texto, mensagem);
    // Every refusal message uses this same type, no timeout and this default button.
    QCOMPARE(c.tipo, 64);
    QCOMPARE(c.segundos, 0);
    QCOMPARE(c.botaoPadrao, 0);
}

void TestArquivoExcel::idiomaDesconhecidoNaoMostraMensagem()
{
    // An unknown language still cancels, both for a cancelled dialog and for a wrong extension,
    // but no message box is shown.
    IdiomaAtual = QStringLiteral("X");
    CaixaMensagemRoteirizada caixa;
    responde(std::nullopt);
    SelecionaArquivoExcel();
    QCOMPARE(CancelaExcel, QStringLiteral("S"));
    responde(QStringLiteral("/tmp/dados.csv"));
    SelecionaArquivoExcel();
    QCOMPARE(CancelaExcel, QStringLiteral("S"));
    QVERIFY(caixa.chamadas().isEmpty());
}

// A file that passes the check is opened and closed, nothing more.
void TestArquivoExcel::arquivoExistenteFicaIntacto()
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("dados.xlsx"));
    {
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("conteudo");
    }
    const QDateTime antes = QFileInfo(caminho).lastModified();
    // Waiting 20 ms means any write during the check would move the modification time past the
    // saved one.
    QTest::qWait(20);
    CaixaMensagemRoteirizada caixa;
    // Yes to the replace question, so the existing file passes.
    caixa.responde(RespostaSim);
    responde(caminho);
    QCOMPARE(SelecionaArquivoExcel(), caminho);
    QCOMPARE(CancelaExcel, QString());
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("conteudo"));
    QCOMPARE(QFileInfo(caminho).lastModified(), antes);
    QCOMPARE(caixa.chamadas().size(), 1);
}

void TestArquivoExcel::substituicaoPerguntada_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("pergunta");
    QTest::newRow("P") << "P" << "O Arquivo dados.xlsx Já Existe.\rDeseja Substituí-lo?";
    QTest::newRow("I") << "I" << "The File dados.xlsx Already Exists.\rDo You Want to Replace It?";
    QTest::newRow("E") << "E" << "El Archivo dados.xlsx Ya Existe.\r¿Desea Reemplazarlo?";
    QTest::newRow("F") << "F" << "Le Fichier dados.xlsx Existe Déjà.\rVoulez-vous le Remplacer?";
    QTest::newRow("T") << "T" << "Il File dados.xlsx Esiste Già.\rVuole Sostituirlo?";
}

// An existing file is replaced only on Yes; No (also Enter's answer) brings
// the dialog back, and a new name there is taken without a question.
void TestArquivoExcel::substituicaoPerguntada()
{
    QFETCH(QString, idioma);
    QFETCH(QString, pergunta);
    IdiomaAtual = idioma;
    QTemporaryDir pasta;
    const QString existente = pasta.filePath(QStringLiteral("dados.xlsx"));
    const QString novo = pasta.filePath(QStringLiteral("novo.xlsx"));
    QFile(existente).open(QIODevice::WriteOnly);

    CaixaMensagemRoteirizada caixa;
    // No answer is scripted for the box, so its default result is used. The second dialog proposes
    // the rejected path, and the new name is then taken with no question.
    respondeEmOrdem({existente, novo});
    QCOMPARE(SelecionaArquivoExcel(), novo);
    QCOMPARE(CancelaExcel, QString());
    QCOMPARE(m_dialogos, 2);
    QCOMPARE(m_proposto, existente);
    QCOMPARE(caixa.chamadas().size(), 1);
    const ChamadaCaixaMensagem &c = caixa.chamadas().first();
    QCOMPARE(c.titulo, TituloMensagem(idioma));
    QCOMPARE(c.texto, pergunta);
    QCOMPARE(c.tipo, int(TipoPergunta));
    // The question's default result is No, which is also what Enter gives.
    QCOMPARE(c.formato.resultadoPadrao(), int(RespostaNao));

    caixa.limpa();
    caixa.responde(RespostaSim);
    respondeEmOrdem({existente});
    QCOMPARE(SelecionaArquivoExcel(), existente);
    QCOMPARE(m_dialogos, 1);
    QCOMPARE(caixa.textos(), QStringList{pergunta});

    // Cancelled after a No: the export is given up with its message.
    caixa.limpa();
    // The second dialog call runs past the one-item script and is cancelled. The box is called
    // twice: once for the question and once for the cancellation message.
    respondeEmOrdem({existente});
    QCOMPARE(SelecionaArquivoExcel(), QString());
    QCOMPARE(CancelaExcel, QStringLiteral("S"));
    QCOMPARE(caixa.chamadas().size(), 2);
}

void TestArquivoExcel::arquivoSomenteLeitura()
{
    // The superuser can open a read-only file for writing, so the refusal could not happen.
    if (geteuid() == 0)
        QSKIP("the superuser writes read-only files");
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("dados.xlsx"));
    QFile(caminho).open(QIODevice::WriteOnly);
    // A file that cannot be opened for writing is refused with the same "is open" text as a locked
    // one.
    QFile::setPermissions(caminho, QFile::ReadOwner);
    CaixaMensagemRoteirizada caixa;
    responde(caminho);
    QCOMPARE(SelecionaArquivoExcel(), QString());
    QCOMPARE(CancelaExcel, QStringLiteral("S"));
    QCOMPARE(caixa.chamadas().size(), 1);
    // The text is Portuguese because init sets IdiomaAtual to "P".
    QCOMPARE(caixa.chamadas().first().texto, QStringLiteral("Arquivo DADOS.XLSX\rEstá Aberto"));
}

void TestArquivoExcel::semProgramaDizOndeGravou_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("P") << "P" << "Arquivo Gravado em\r%1";
    QTest::newRow("I") << "I" << "File Written to\r%1";
    QTest::newRow("E") << "E" << "Archivo Guardado en\r%1";
    QTest::newRow("F") << "F" << "Fichier Enregistré dans\r%1";
    QTest::newRow("T") << "T" << "File Salvato in\r%1";
}

// Offscreen nothing opens a file: the user is told its full path.
void TestArquivoExcel::semProgramaDizOndeGravou()
{
    QFETCH(QString, idioma);
    QFETCH(QString, mensagem);
    IdiomaAtual = idioma;
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("contas.xlsx"));
    QFile(caminho).open(QIODevice::WriteOnly);
    CaixaMensagemRoteirizada caixa;
    // On the offscreen test platform no program opens the file, so the user is shown its full path
    // in the language of the row.
    AbrePlanilhaGravada(caminho);
    QCOMPARE(caixa.chamadas().size(), 1);
    QCOMPARE(caixa.chamadas().first().titulo, TituloMensagem(idioma));
    QCOMPARE(caixa.chamadas().first().texto, mensagem.arg(caminho));
    QCOMPARE(caixa.chamadas().first().tipo, int(TipoInformacao));

    // Opening switched off: nothing to say.
    caixa.limpa();
    DesktopFiles::setOpeningEnabled(false);
    AbrePlanilhaGravada(caminho);
    // Opening is switched back on so later tests see the default again.
    DesktopFiles::setOpeningEnabled(true);
    QVERIFY(caixa.chamadas().isEmpty());
}

QTEST_MAIN(TestArquivoExcel)
#include "tst_arquivoexcel.moc"
