// Saving any output over the open database: by its name, a relative name,
// a link to it, a link to that link or another name of the same file, a
// report saved from the preview, a spreadsheet and an entry's picture are
// each refused with the message in the user's language before anything is
// written, and the book reads back whole, in use and at the next start.
// Saves to any other file, through links too, go on as before.

#include "core/dmprincipal.h"
#include "core/dmprincipaltexts.h"
#include "core/globals.h"
#include "entries/imagenslancamento.h"
#include "platform/report/reportpreview.h"
#include "platform/xlsx/xlsxworkbook.h"
#include "tests/report/samplelisting.h"
#include "tests/support/dmfixture.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Writer { PreviewPdf, Sheet, Picture };
enum class Target { DatabasePath, RelativePath, Link, LinkToLink, HardLink };

// The book is named as a picture, so that every writer reaches it by its
// own name (a picture is always saved with ".jpg").
const QString NomeLivro = QStringLiteral("livro.jpg");

QByteArray jpeg()
{
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(200, 40, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

bool write(Writer writer, const QString &path, QString *erro)
{
    switch (writer) {
    case Writer::PreviewPdf: {
        SampleListing listing(120);
        ReportPreview preview(listing.preparedPages(), listing.report.documentInfo(), IdiomaAtual);
        const bool ok = preview.saveAs(path, ReportFormat::Pdf);
        *erro = preview.errorString();
        return ok;
    }
    case Writer::Sheet: {
        XlsxWorkbook book;
        for (int row = 0; row < 200; ++row) {
            book.sheet().writeText(XlsxRange(row, 0), QStringLiteral("Lançamento %1").arg(row));
            book.sheet().writeMoney(XlsxRange(row, 1), qint64(row) * 12345);
        }
        const bool ok = book.save(path);
        *erro = book.errorString();
        return ok;
    }
    case Writer::Picture:
        return ImagensLancamento::SalvaArquivo(path, jpeg(), erro);
    }
    return false;
}

QStringList listing(const QString &folder)
{
    QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

struct Identity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    bool operator==(const Identity &o) const = default;
};

Identity identity(const QString &path)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {st.st_dev, st.st_ino, st.st_size};
}

// A program folder whose database holds a few entries, started as the
// program starts; outputs go to a folder of their own beside it.
struct Livro
{
    static constexpr int Lancamentos = 37;

    bool cria()
    {
        if (!banco.isValid() || !QFile::rename(banco.path(), caminho()))
            return false;
        QFile ini(QDir(banco.folder()).filePath(QStringLiteral("dbxconnections.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        // Relative to the program folder, as the shipped file names it.
        ini.write(QStringLiteral("[KRV]\nDriverName=Interbase\nDatabase=%1\nUser_Name=SYSDBA\n"
                                 "Password=masterkey\nSQLDialect=3\n")
                      .arg(NomeLivro)
                      .toUtf8());
        ini.close();
        if (!QDir(banco.folder()).mkdir(QStringLiteral("saidas")) || !inicia())
            return false;
        QSqlDatabase db = dm->database();
        if (!db.transaction())
            return false;
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("insert into MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_CODCAT, MOV_SUBCAT, "
                                      "MOV_DESMOV, MOV_VALREA, MOV_DEBCRE, MOV_SEQUE) "
                                      "values (1, ?, 0, 0, 'LANCAMENTO', ?, 'C', ?)")))
            return false;
        for (int i = 1; i <= Lancamentos; ++i) {
            q.bindValue(0, QDate(2025, 1, 1).addDays(i * 9));
            q.bindValue(1, QStringLiteral("%1.%2").arg(i * 1013).arg(i % 100, 2, 10, QLatin1Char('0')));
            q.bindValue(2, i);
            if (!q.exec())
                return false;
        }
        q.finish();
        return db.commit();
    }

    bool inicia()
    {
        bool ok = false;
        dm = startDataModule(banco.folder(), [](const QString &, const QString &, int) { return 1; },
                             QLocale::Portuguese, &ok);
        return ok;
    }

    QString caminho() const { return QDir(banco.folder()).filePath(NomeLivro); }
    QString saidas() const { return QDir(banco.folder()).filePath(QStringLiteral("saidas")); }

    // The entries' count and the sum of their values in cents, as read now.
    std::pair<int, qint64> conteudo() const
    {
        QSqlQuery q(dm->database());
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.exec(QStringLiteral("select count(*), sum(MOV_VALREA * 100) from MOVIMENTO")) || !q.next())
            return {-1, -1};
        return {q.value(0).toInt(), q.value(1).toString().section(QLatin1Char('.'), 0, 0).toLongLong()};
    }

    static std::pair<int, qint64> esperado()
    {
        qint64 soma = 0;
        for (int i = 1; i <= Lancamentos; ++i)
            soma += qint64(i) * 1013 * 100 + i % 100;
        return {Lancamentos, soma};
    }

    TestDatabase banco;
    std::unique_ptr<TdmPrincipal> dm;
};

} // namespace

class TestSaidaSobreBanco : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void recusadaSobreOLivro_data();
    void recusadaSobreOLivro();
    void outrosArquivosGravados_data();
    void outrosArquivosGravados();

private:
    QString m_pastaAnterior;
    QString m_idiomaAnterior;
};

void TestSaidaSobreBanco::init()
{
    m_pastaAnterior = QDir::currentPath();
    m_idiomaAnterior = IdiomaAtual;
}

void TestSaidaSobreBanco::cleanup()
{
    QDir::setCurrent(m_pastaAnterior);
    IdiomaAtual = m_idiomaAnterior;
}

void TestSaidaSobreBanco::recusadaSobreOLivro_data()
{
    QTest::addColumn<int>("alvo");
    QTest::addColumn<int>("escritor");
    QTest::addColumn<QString>("idioma");
    const std::pair<Target, const char *> alvos[] = {
        {Target::DatabasePath, "database's path"}, {Target::RelativePath, "relative path"},
        {Target::Link, "link to it"},              {Target::LinkToLink, "link to the link"},
        {Target::HardLink, "another name of the file"}};
    const std::pair<Writer, const char *> escritores[] = {
        {Writer::PreviewPdf, "preview pdf"}, {Writer::Sheet, "sheet"}, {Writer::Picture, "picture"}};
    const QString idiomas = QStringLiteral("PIEFT");
    int n = 0;
    for (const auto &[alvo, nomeAlvo] : alvos) {
        for (const auto &[escritor, nomeEscritor] : escritores) {
            QTest::addRow("%s, %s", nomeAlvo, nomeEscritor)
                << int(alvo) << int(escritor) << QString(idiomas.at(n++ % idiomas.size()));
        }
    }
}

void TestSaidaSobreBanco::recusadaSobreOLivro()
{
    QFETCH(int, alvo);
    QFETCH(int, escritor);
    QFETCH(QString, idioma);
    Livro livro;
    QVERIFY(livro.cria());
    QCOMPARE(livro.conteudo(), Livro::esperado());
    IdiomaAtual = idioma;

    const QString saidas = livro.saidas();
    const QString link = QDir(saidas).filePath(QStringLiteral("relatorio.jpg"));
    QVERIFY(QFile::link(livro.caminho(), link));
    const QString linkDoLink = QDir(saidas).filePath(QStringLiteral("atalho.jpg"));
    QVERIFY(QFile::link(QStringLiteral("relatorio.jpg"), linkDoLink));
    const QString outroNome = QDir(saidas).filePath(QStringLiteral("copia.jpg"));
    QCOMPARE(::link(QFile::encodeName(livro.caminho()).constData(), QFile::encodeName(outroNome).constData()), 0);
    QDir::setCurrent(saidas);

    QString caminho;
    switch (Target(alvo)) {
    case Target::DatabasePath: caminho = livro.caminho(); break;
    case Target::RelativePath: caminho = QStringLiteral("../") + NomeLivro; break;
    case Target::Link: caminho = link; break;
    case Target::LinkToLink: caminho = linkDoLink; break;
    case Target::HardLink: caminho = outroNome; break;
    }

    const Identity antes = identity(livro.caminho());
    const QStringList pasta = listing(livro.banco.folder());
    const QStringList pastaSaidas = listing(saidas);
    QString erro;
    QVERIFY(!write(Writer(escritor), caminho, &erro));
    const QString mensagem = TextoNoIdioma(DmPrincipalTexts::SaidaSobreBanco, idioma).arg(livro.caminho());
    QCOMPARE(erro, mensagem);

    // Nothing written: the same file under every name, no file beside it.
    QCOMPARE(identity(livro.caminho()), antes);
    QCOMPARE(listing(livro.banco.folder()), pasta);
    QCOMPARE(listing(saidas), pastaSaidas);
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(linkDoLink).isSymLink());

    // The book in use and at the next start.
    QVERIFY(livro.dm->isConnected());
    QCOMPARE(livro.conteudo(), Livro::esperado());
    livro.dm.reset();
    QVERIFY(livro.inicia());
    QCOMPARE(livro.conteudo(), Livro::esperado());
}

void TestSaidaSobreBanco::outrosArquivosGravados_data()
{
    QTest::addColumn<int>("escritor");
    QTest::addColumn<QByteArray>("inicio");
    QTest::newRow("preview pdf") << int(Writer::PreviewPdf) << QByteArray("%PDF");
    QTest::newRow("sheet") << int(Writer::Sheet) << QByteArray("PK");
    QTest::newRow("picture") << int(Writer::Picture) << QByteArray("\xff\xd8");
}

// With the book protected, a copy of it, a link to the copy and a new name
// beside the book are written as before.
void TestSaidaSobreBanco::outrosArquivosGravados()
{
    QFETCH(int, escritor);
    QFETCH(QByteArray, inicio);
    Livro livro;
    QVERIFY(livro.cria());
    const QString copia = QDir(livro.saidas()).filePath(QStringLiteral("copia.jpg"));
    QVERIFY(QFile::copy(livro.caminho(), copia));
    const QString link = QDir(livro.saidas()).filePath(QStringLiteral("ligacao.jpg"));
    QVERIFY(QFile::link(copia, link));
    const QString novo = QDir(livro.banco.folder()).filePath(QStringLiteral("novo.jpg"));

    for (const QString &alvo : {copia, link, novo}) {
        QString erro;
        QVERIFY2(write(Writer(escritor), alvo, &erro), qPrintable(erro));
        QFile arquivo(alvo);
        QVERIFY(arquivo.open(QIODevice::ReadOnly));
        QVERIFY(arquivo.readAll().startsWith(inicio));
    }
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(livro.conteudo(), Livro::esperado());
}

QTEST_MAIN(TestSaidaSobreBanco)
#include "tst_saidasobrebanco.moc"
