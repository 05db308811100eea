// The pictures of an entry or a receipt without a window: the stored size,
// the file a user chooses, the store and the delete of a slot on both
// bindings, the copy into a file of the user's, and the printout of one
// picture.

#include "core/globals.h"
#include "entries/imagenslancamento.h"
#include "entries/relimagem.h"
#include "imagensteste.h"
#include "lancamentoteste.h"
#include "platform/clientdataset.h"
#include "platform/report/reportexport.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace IL = ImagensLancamento;
using namespace ImagensTeste;

class TestImagensLancamento : public QObject
{
    Q_OBJECT

private slots:
    void arredondamento_data();
    void arredondamento();
    void tamanhoArmazenado_data();
    void tamanhoArmazenado();
    void arquivoPreparado_data();
    void arquivoPreparado();
    void semGirarPelaOrientacao();
    void arquivoInvalido_data();
    void arquivoInvalido();
    void armazenadaQuebrada();
    void nomeDoArquivo_data();
    void nomeDoArquivo();
    void salvaEmArquivo();
    void salvaEmPastaSemPermissao();
    void vinculos_data();
    void vinculos();
    void gravaEExcluiLancamento();
    void gravaEExcluiRecibo();
    void gravacaoRecusada();
    void impressao_data();
    void impressao();
};

// The rows round halves to the even neighbour (650.5 to 650, 651.5 to 652, 0.5 to 0) and round
// other values to the nearest whole number (974.9 to 975, 0.65 to 1).
void TestImagensLancamento::arredondamento_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("esperado");
    QTest::newRow("650.5 to even") << 650.5 << 650;
    QTest::newRow("651.5 to even") << 651.5 << 652;
    QTest::newRow("0.5 to even") << 0.5 << 0;
    QTest::newRow("974.9") << 974.9 << 975;
    QTest::newRow("0.65") << 0.65 << 1;
}

void TestImagensLancamento::arredondamento()
{
    QFETCH(double, valor);
    QFETCH(int, esperado);
    QCOMPARE(IL::ArredondaMetadePar(valor), esperado);
}

void TestImagensLancamento::tamanhoArmazenado_data()
{
    QTest::addColumn<QSize>("lido");
    QTest::addColumn<QSize>("armazenado");
    QTest::newRow("4000x3000") << QSize(4000, 3000) << QSize(1300, 975);
    QTest::newRow("3000x4000") << QSize(3000, 4000) << QSize(975, 1300);
    QTest::newRow("2600x1301 half to even") << QSize(2600, 1301) << QSize(1300, 650);
    QTest::newRow("2600x2600 square") << QSize(2600, 2600) << QSize(1300, 1300);
    QTest::newRow("1300x1300 kept") << QSize(1300, 1300) << QSize(1300, 1300);
    QTest::newRow("1200x900 kept") << QSize(1200, 900) << QSize(1200, 900);
    // Scaling 2000x1 by 0.65 gives a height of 0.65, which rounds back to 1; 1301x1 gives about
    // 0.999, also 1. The rows expect such pictures kept at their read size.
    QTest::newRow("2000x1 kept: its height would not shrink") << QSize(2000, 1) << QSize(2000, 1);
    QTest::newRow("1301x1 kept") << QSize(1301, 1) << QSize(1301, 1);
}

void TestImagensLancamento::tamanhoArmazenado()
{
    QFETCH(QSize, lido);
    QFETCH(QSize, armazenado);
    QCOMPARE(IL::TamanhoArmazenado(lido), armazenado);
}

// `mesmosBytes` expects the chosen file's bytes to be kept unchanged exactly when the size is
// kept; a resized picture is encoded again.
void TestImagensLancamento::arquivoPreparado_data()
{
    QTest::addColumn<QSize>("lido");
    QTest::addColumn<QSize>("armazenado");
    QTest::addColumn<bool>("mesmosBytes");
    QTest::newRow("4000x3000") << QSize(4000, 3000) << QSize(1300, 975) << false;
    QTest::newRow("3000x4000") << QSize(3000, 4000) << QSize(975, 1300) << false;
    QTest::newRow("2600x1301") << QSize(2600, 1301) << QSize(1300, 650) << false;
    QTest::newRow("1300x1300") << QSize(1300, 1300) << QSize(1300, 1300) << true;
    QTest::newRow("1200x900") << QSize(1200, 900) << QSize(1200, 900) << true;
    QTest::newRow("2000x1") << QSize(2000, 1) << QSize(2000, 1) << true;
    // Too many pixels to decode whole: read straight at the stored size.
    QTest::newRow("8000x8000") << QSize(8000, 8000) << QSize(1300, 1300) << false;
    // 5000 scaled by 1300/9000 gives about 722.2, so the height is 722.
    QTest::newRow("9000x5000") << QSize(9000, 5000) << QSize(1300, 722) << false;
}

void TestImagensLancamento::arquivoPreparado()
{
    QFETCH(QSize, lido);
    QFETCH(QSize, armazenado);
    QFETCH(bool, mesmosBytes);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("foto.jpg"));
    // Writes a JPEG of the read size, then checks both the decoded picture and the stored bytes
    // against the expected size.
    const QByteArray original = jpeg(lido.width(), lido.height());
    QVERIFY(grava(arquivo, original));
    QString erro;
    // On failure the result is empty and `erro` is filled; the message is passed to QVERIFY2.
    const std::optional<IL::ImagemPreparada> p = IL::PreparaArquivo(arquivo, &erro);
    QVERIFY2(p, qPrintable(erro));
    QCOMPARE(p->imagem.size(), armazenado);
    QCOMPARE(tamanho(p->bytes), armazenado);
    QCOMPARE(p->bytes == original, mesmosBytes);
    // Encoded in memory: nothing is left beside the chosen file.
    QCOMPARE(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("foto.jpg")});
}

void TestImagensLancamento::semGirarPelaOrientacao()
{
    // A picture that asks to be turned is stored and shown as it was taken.
    const QByteArray original = jpegComOrientacao(1200, 900);
    // Works from bytes instead of a file; 1200x900 is within the limit, so the bytes are kept as
    // they are.
    const std::optional<IL::ImagemPreparada> p = IL::PreparaBytes(original);
    QVERIFY(p);
    QCOMPARE(p->bytes, original);
    QCOMPARE(p->imagem.size(), QSize(1200, 900));
    QCOMPARE(IL::DecodificaArmazenada(original).size(), QSize(1200, 900));
    // Retrato is false for the decoded size because the width of 1200 exceeds the height.
    QVERIFY(!IL::Retrato(IL::DecodificaArmazenada(original).size()));
}

// The rows are text, no bytes at all, a PNG saved under a .jpg name, and a JPEG whose header
// claims 20000x20000 pixels.
void TestImagensLancamento::arquivoInvalido_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text") << QByteArray("this is not a picture");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("png named .jpg") << png(30, 20);
    QTest::newRow("header claims 20000x20000") << jpegGigante();
}

void TestImagensLancamento::arquivoInvalido()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("foto.jpg"));
    QVERIFY(grava(arquivo, bytes));
    QString erro;
    QSize grandeDemais;
    // The third argument receives the claimed size only for the oversized header; in every other
    // row it stays an invalid QSize.
    QVERIFY(!IL::PreparaArquivo(arquivo, &erro, &grandeDemais));
    QVERIFY(!erro.isEmpty());
    QCOMPARE(grandeDemais, QTest::currentDataTag() == QByteArray("header claims 20000x20000") ? QSize(20000, 20000) : QSize());
    // Decoding the same bytes as a stored picture gives a null image in each row.
    QVERIFY(IL::DecodificaArmazenada(bytes).isNull());
    // A file that does not exist is refused, and the error and size arguments can be left out.
    QVERIFY(!IL::PreparaArquivo(pasta.filePath(QStringLiteral("missing.jpg"))));
}

// The second argument of DecodificaArmazenada is a pixel limit: a 200x100 picture has 20000
// pixels, so it is refused at 9900 and decoded at exactly 20000.
void TestImagensLancamento::armazenadaQuebrada()
{
    const QByteArray boa = jpeg(200, 100);
    QCOMPARE(IL::DecodificaArmazenada(boa).size(), QSize(200, 100));
    QVERIFY(IL::DecodificaArmazenada(QByteArray("jpeg")).isNull());
    // A picture over the pixel limit is not decoded either.
    QVERIFY(IL::DecodificaArmazenada(boa, 100 * 99).isNull());
    QVERIFY(!IL::DecodificaArmazenada(boa, 200 * 100).isNull());
}

// Only the file name is changed. Each .jpg inside it, in any case, is removed and one lower-case
// .jpg is added at the end. A folder named fotos.jpg is left as it is, and .jpeg is not taken as
// .jpg.
void TestImagensLancamento::nomeDoArquivo_data()
{
    QTest::addColumn<QString>("escolhido");
    QTest::addColumn<QString>("gravado");
    QTest::newRow("plain") << "/home/u/photo" << "/home/u/photo.jpg";
    QTest::newRow("with .jpg") << "/home/u/photo.jpg" << "/home/u/photo.jpg";
    QTest::newRow(".JPG.bak") << "/home/u/photo.JPG.bak" << "/home/u/photo.bak.jpg";
    QTest::newRow("twice, mixed case") << "/home/u/a.Jpg.jPg" << "/home/u/a.jpg";
    QTest::newRow("a .jpg folder is left alone") << "/home/u/fotos.jpg/ferias.JPG" << "/home/u/fotos.jpg/ferias.jpg";
    QTest::newRow(".jpeg is not .jpg") << "/home/u/x.jpeg" << "/home/u/x.jpeg.jpg";
}

void TestImagensLancamento::nomeDoArquivo()
{
    QFETCH(QString, escolhido);
    QFETCH(QString, gravado);
    QCOMPARE(IL::NomeArquivoJpg(escolhido), gravado);
}

void TestImagensLancamento::salvaEmArquivo()
{
    QTemporaryDir pasta;
    // The folder is itself named album.jpg, so the folder part of the path is not renamed.
    const QString subpasta = pasta.filePath(QStringLiteral("album.jpg"));
    QVERIFY(QDir().mkpath(subpasta));
    // A file of the user's called tm2.jpg is not a scratch file of ours.
    QVERIFY(grava(subpasta + QStringLiteral("/tm2.jpg"), "mine"));
    const QByteArray bytes = jpeg(50, 40);
    QString erro;
    QString gravado;
    // `gravado` returns the name actually written, after the .jpg handling of NomeArquivoJpg.
    QVERIFY2(IL::SalvaArquivo(subpasta + QStringLiteral("/photo.JPG.bak"), bytes, &erro, &gravado), qPrintable(erro));
    QCOMPARE(gravado, subpasta + QStringLiteral("/photo.bak.jpg"));
    QCOMPARE(le(gravado), bytes);
    QCOMPARE(le(subpasta + QStringLiteral("/tm2.jpg")), QByteArray("mine"));
    // Only the result and the user's own file are left in the folder, with no temporary file
    // beside them.
    QCOMPARE(QDir(subpasta).entryList(QDir::Files | QDir::Hidden),
             (QStringList{QStringLiteral("photo.bak.jpg"), QStringLiteral("tm2.jpg")}));
    // Over an existing file: replaced whole.
    const QByteArray outra = jpeg(20, 20);
    // The last argument can be left out.
    QVERIFY(IL::SalvaArquivo(gravado, outra, &erro));
    QCOMPARE(le(gravado), outra);
}

void TestImagensLancamento::salvaEmPastaSemPermissao()
{
    QTemporaryDir pasta;
    const QString fechada = pasta.filePath(QStringLiteral("fechada"));
    QVERIFY(QDir().mkpath(fechada));
    QString erro;
    // A folder that does not exist is refused, and the message carries the path.
    QVERIFY(!IL::SalvaArquivo(pasta.filePath(QStringLiteral("missing/x")), jpeg(10, 10), &erro));
    QVERIFY(erro.contains(QStringLiteral("missing")));
    // The owner keeps only read and enter rights, so a new file cannot be created in the folder.
    QFile::setPermissions(fechada, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(fechada).isWritable())
        QSKIP("running with rights that ignore folder permissions");
    QVERIFY(!IL::SalvaArquivo(fechada + QStringLiteral("/x"), jpeg(10, 10), &erro));
    // "ermission" matches both "Permission" and "permission".
    QVERIFY2(erro.contains(QStringLiteral("ermission")), qPrintable(erro));
    // Write rights are given back so QTemporaryDir can remove the folder.
    QFile::setPermissions(fechada, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Each calling form name maps to one dataset, its picture and note columns, its description column
// and its key. An unknown name is expected to give no dataset.
void TestImagensLancamento::vinculos_data()
{
    QTest::addColumn<QString>("chamador");
    QTest::addColumn<QString>("dados");
    QTest::addColumn<QString>("imagem");
    QTest::addColumn<QString>("nota");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("chave");
    QTest::newRow("entry form") << "frmMovimentoCadastra" << "cds_MovimentoCadastra" << "MOV_IMAGEM3" << "MOV_OBSIMG3"
                                << "MOV_DESMOV" << "MOV_SEQUE";
    QTest::newRow("period query") << "frmMovimentoConsultaPeriodo" << "cds_MovimentoConsulta" << "MOV_IMAGEM3"
                                  << "MOV_OBSIMG3" << "MOV_DESMOV" << "MOV_SEQUE";
    QTest::newRow("receipts") << "frmReciboConsulta" << "cds_ReciboCadastro" << "REC_IMAGEM3" << "REC_OBSIMG3"
                              << "REC_RECEBEMOS" << "REC_SEQUEN";
    QTest::newRow("anything else") << "frmOutra" << "" << "" << "" << "" << "";
}

void TestImagensLancamento::vinculos()
{
    QFETCH(QString, chamador);
    QFETCH(QString, dados);
    QFETCH(QString, imagem);
    QFETCH(QString, nota);
    QFETCH(QString, descricao);
    QFETCH(QString, chave);
    LancamentoTeste t;
    QVERIFY(t.cria());
    const IL::Vinculo v = IL::VinculoDoChamador(chamador, t.m.dm.get());
    // The binding is valid exactly when the row names a dataset.
    QCOMPARE(v.valido(), !dados.isEmpty());
    if (!v.valido())
        return;
    QCOMPARE(v.dados->objectName(), dados);
    // For slot 3 the picture and note column names are the expected prefix with 3 added.
    QCOMPARE(v.colunaImagem(3), imagem);
    QCOMPARE(v.colunaNota(3), nota);
    QCOMPARE(v.descricao, descricao);
    QCOMPARE(v.chave, chave);
    // The receipt flag is set only for the receipt query form.
    QCOMPARE(v.recibo, chamador == QLatin1String("frmReciboConsulta"));
}

namespace {

// Returns the first four values of the first row through m.outra(). A failed query, or one with no
// row, gives an empty list, so value(i) is then an invalid QVariant; callers fill out their select
// lists with repeated columns or constants to reach four values.
QVariantList armazenado(ModuloDados &m, const QString &sql)
{
    QSqlQuery q(m.outra());
    QVariantList r;
    if (!q.exec(sql) || !q.next())
        return r;
    for (int i = 0; i < 4; ++i)
        r << q.value(i);
    return r;
}

} // namespace

void TestImagensLancamento::gravaEExcluiLancamento()
{
    LancamentoTeste t;
    QVERIFY(t.cria());
    QVERIFY(t.lancamento(1, 5, -3, QStringLiteral("OUTRO")));
    QVERIFY(t.lancamento(2, 5, -2, QStringLiteral("FOTO")));
    // The entry list must be open before the binding can write through it.
    QVERIFY(t.abreListaNoLancamento2());
    const IL::Vinculo v = IL::VinculoDoChamador(QStringLiteral("frmMovimentoCadastra"), t.m.dm.get());
    const QByteArray foto = jpeg(120, 80);
    QString erro;
    // The second argument is the slot: slot 2 writes MOV_IMAGEM2 and MOV_OBSIMG2, and slot 1 is
    // checked to stay NULL.
    QVERIFY2(IL::GravaImagem(v, 2, foto, QStringLiteral("nota da foto"), &erro), qPrintable(erro));
    QVariantList r = armazenado(t.m, QStringLiteral("select MOV_IMAGEM2, MOV_OBSIMG2, MOV_IMAGEM1, MOV_OBSIMG1 "
                                                    "from MOVIMENTO where MOV_SEQUE = 2"));
    QCOMPARE(r.value(0).toByteArray(), foto);
    QCOMPARE(r.value(1).toString(), QStringLiteral("nota da foto"));
    QVERIFY(r.value(2).isNull());
    // Only the note: the picture stays; a note is cut at 100 characters.
    QVERIFY(IL::GravaImagem(v, 2, std::nullopt, QString(120, QLatin1Char('n')), &erro));
    // MOV_SEQUE is repeated only to make up the four values armazenado reads.
    r = armazenado(t.m, QStringLiteral("select MOV_IMAGEM2, MOV_OBSIMG2, MOV_SEQUE, MOV_SEQUE from MOVIMENTO "
                                       "where MOV_SEQUE = 2"));
    QCOMPARE(r.value(0).toByteArray(), foto);
    QCOMPARE(r.value(1).toString(), QString(100, QLatin1Char('n')));
    // The other entry is untouched.
    QVERIFY(armazenado(t.m, QStringLiteral("select MOV_IMAGEM2, MOV_OBSIMG2, 1, 1 from MOVIMENTO where MOV_SEQUE = 1"))
                .value(0).isNull());
    // The delete leaves NULLs, so the list's image column is empty again.
    QVERIFY(IL::ExcluiImagem(v, 2, &erro));
    r = armazenado(t.m, QStringLiteral("select MOV_IMAGEM2, MOV_OBSIMG2, 1, 1 from MOVIMENTO where MOV_SEQUE = 2"));
    QVERIFY(r.value(0).isNull());
    QVERIFY(r.value(1).isNull());
    // The list is opened again so its IMAGEM column is read from the table after the delete.
    QVERIFY(t.abreListaNoLancamento2());
    QVERIFY(t.m.dm->cds_MovimentoCadastra->isNull(QStringLiteral("IMAGEM")));
}

void TestImagensLancamento::gravaEExcluiRecibo()
{
    LancamentoTeste t;
    QVERIFY(t.cria());
    // The receipt is inserted straight into the table and then opened through cds_ReciboCadastro,
    // so it becomes the binding's current row.
    QVERIFY(t.m.executa(QStringLiteral("insert into RECIBO (REC_SEQUEN, REC_DATA, REC_VALOR, REC_RECEBEMOS, "
                                       "REC_REFERENTE, REC_CIDADE) values (7, '2026-05-01', 10, 'JOSE DA SILVA', "
                                       "'ALUGUEL', 'SANTOS')")));
    ClientDataSet *recibos = t.m.dm->cds_ReciboCadastro;
    QVERIFY(recibos->open());
    const IL::Vinculo v = IL::VinculoDoChamador(QStringLiteral("frmReciboConsulta"), t.m.dm.get());
    // Both values are read from the current receipt row: REC_RECEBEMOS for the text and REC_SEQUEN
    // (7) for the key.
    QCOMPARE(v.textoDescricao(), QStringLiteral("JOSE DA SILVA"));
    QCOMPARE(v.valorChave(), 7);
    const QByteArray foto = jpeg(60, 90);
    QString erro;
    QVERIFY2(IL::GravaImagem(v, 4, foto, QStringLiteral("recibo assinado"), &erro), qPrintable(erro));
    // RECIBO holds this one row only, so the select needs no where clause.
    QVariantList r = armazenado(t.m, QStringLiteral("select REC_IMAGEM4, REC_OBSIMG4, REC_IMAGEM1, 1 from RECIBO"));
    QCOMPARE(r.value(0).toByteArray(), foto);
    QCOMPARE(r.value(1).toString(), QStringLiteral("recibo assinado"));
    QVERIFY(IL::ExcluiImagem(v, 4, &erro));
    r = armazenado(t.m, QStringLiteral("select REC_IMAGEM4, REC_OBSIMG4, 1, 1 from RECIBO"));
    QVERIFY(r.value(0).isNull());
    QVERIFY(r.value(1).isNull());
}

void TestImagensLancamento::gravacaoRecusada()
{
    LancamentoTeste t;
    QVERIFY(t.cria());
    // A rule of the database refuses one note.
    QVERIFY(t.m.executa(QStringLiteral("alter table MOVIMENTO add constraint CK_TESTE_NOTA "
                                       "check (MOV_OBSIMG1 is null or MOV_OBSIMG1 <> 'PROIBIDA')")));
    // The entry is stored with a picture, which the test reads back through slot 1 before the
    // refused write.
    QVERIFY(t.lancamento(2, 5, -2, QStringLiteral("FOTO"), "D", "S", 0, 1.0, jpeg(30, 30)));
    QVERIFY(t.abreListaNoLancamento2());
    const IL::Vinculo v = IL::VinculoDoChamador(QStringLiteral("frmMovimentoCadastra"), t.m.dm.get());
    // Read from the current row, to compare against after the refused write.
    const QByteArray antes = v.imagem(1);
    QVERIFY(!antes.isEmpty());
    QString erro;
    QVERIFY(!IL::GravaImagem(v, 1, jpeg(40, 40), QStringLiteral("PROIBIDA"), &erro));
    // The database's message reaches the caller with the constraint's name in it.
    QVERIFY(erro.contains(QStringLiteral("CK_TESTE_NOTA")));
    // The row holds what is stored, with no change pending.
    QCOMPARE(v.dados->changeCount(), 0);
    QCOMPARE(v.imagem(1), antes);
    // The refused note did not reach the row, so the note of slot 1 is still empty.
    QVERIFY(v.nota(1).isEmpty());
    // Another program removed the entry meanwhile: the delete is refused.
    QVERIFY(t.m.executa(QStringLiteral("delete from MOVIMENTO where MOV_SEQUE = 2")));
    QVERIFY(!IL::ExcluiImagem(v, 1, &erro));
    // The delete fails with a "not found" message when the row is gone, and still leaves no
    // pending change.
    QVERIFY(erro.contains(QStringLiteral("not found")));
    QCOMPARE(v.dados->changeCount(), 0);
    // No row at all: refused without touching anything.
    v.dados->close();
    // With the dataset closed there is no current row, and the write is refused.
    QVERIFY(!IL::GravaImagem(v, 1, jpeg(40, 40), QString(), &erro));
}

// `quadro` is in report units, with a 10 mm margin given by Report::fromMm. With a note the box
// loses height: 620 against 646 in landscape, and 925 against 962 in portrait. A square picture is
// laid out like a portrait one.
void TestImagensLancamento::impressao_data()
{
    QTest::addColumn<QString>("idioma");
    QTest::addColumn<QSize>("tamanho");
    QTest::addColumn<QString>("nota");
    QTest::addColumn<bool>("recibo");
    QTest::addColumn<QString>("rotulo");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("tituloDescricao");
    QTest::addColumn<QRectF>("quadro");   // the picture's box on the page, margins included
    QTest::addColumn<QString>("tituloNota");
    const qreal m = Report::fromMm(10);
    QTest::newRow("landscape, note, P") << "P" << QSize(400, 300) << "NOTA" << false << "Imagem 2" << "Imagem2"
                                        << "Descrição do Lançamento Atual" << QRectF(m, m + 56, 1040, 620)
                                        << "Observação da Imagem";
    QTest::newRow("landscape, no note, I") << "I" << QSize(400, 300) << "" << false << "Image2" << "Image2"
                                           << "Description of the current transaction"
                                           << QRectF(m, m + 56, 1040, 646) << "";
    QTest::newRow("portrait, note, receipt E") << "E" << QSize(300, 400) << "FIRMADO" << true << "Imagen2"
                                               << "Imagen2" << "Recibo (Recibí de)" << QRectF(m, m + 59, 713, 925)
                                               << "Observación Imagen";
    QTest::newRow("portrait, no note, T") << "T" << QSize(300, 400) << "" << false << "Immagine2" << "Immagine2"
                                          << "Descrizione dell´operazione corrente" << QRectF(m, m + 59, 713, 962)
                                          << "";
    QTest::newRow("square stays portrait") << "F" << QSize(300, 300) << "" << true << "Image2" << "Image2"
                                           << "Récépissé (Reçu de M)" << QRectF(m, m + 59, 713, 962) << "";
}

// Fills the print data, builds the form, then checks the one page's labels, the picture box, the
// optional note labels, the footer, and a PDF export of the report.
void TestImagensLancamento::impressao()
{
    QFETCH(QString, idioma);
    QFETCH(QSize, tamanho);
    QFETCH(QString, nota);
    QFETCH(bool, recibo);
    QFETCH(QString, rotulo);
    QFETCH(QString, titulo);
    QFETCH(QString, tituloDescricao);
    QFETCH(QRectF, quadro);
    QFETCH(QString, tituloNota);
    DadosImpressaoImagem d;
    d.idioma = idioma;
    d.recibo = recibo;
    d.numero = 2;
    d.descricao = QStringLiteral("ALUGUEL DE MAIO");
    d.nota = nota;
    d.imagem = QImage::fromData(jpeg(tamanho.width(), tamanho.height()));
    d.rodape = QStringLiteral("RODAPE DO RELATORIO");
    TfrmImprimeImagem impressao(d);
    Report &r = impressao.relatorio();
    const QList<ReportPage> paginas = r.pages();
    QCOMPARE(paginas.size(), 1);
    // Landscape needs the width to be strictly larger, so 300x300 prints as portrait.
    const bool paisagem = tamanho.width() > tamanho.height();
    QCOMPARE(r.orientation, paisagem ? ReportOrientation::Landscape : ReportOrientation::Portrait);
    QCOMPARE(r.title, titulo);
    const ReportPage &p = paginas.first();
    QCOMPARE(p.find(QStringLiteral("qlbl_Imagem"))->text, rotulo);
    QCOMPARE(p.find(QStringLiteral("qlbl_TituloDescricao"))->text, tituloDescricao);
    QCOMPARE(p.find(QStringLiteral("qlbl_Descricao"))->text, QStringLiteral("ALUGUEL DE MAIO"));
    const ReportPrimitive *img = p.find(QStringLiteral("qr_Imagem"));
    QVERIFY(img);
    QCOMPARE(img->rect, quadro);
    QCOMPARE(img->image.size(), tamanho);
    const ReportPrimitive *tn = p.find(QStringLiteral("qlbl_TituloObservacao"));
    // Without a note the two note labels are missing from the page, and find returns null; a
    // missing label counts as empty text.
    QCOMPARE(tn ? tn->text : QString(), tituloNota);
    const ReportPrimitive *n = p.find(QStringLiteral("qlbl_Observacao"));
    QCOMPARE(n ? n->text : QString(), nota);
    const ReportPrimitive *rod = p.find(QStringLiteral("qlbl_Impressoem"));
    QVERIFY(rod);
    QCOMPARE(rod->text, QStringLiteral("RODAPE DO RELATORIO"));
    // The footer must end inside the 10 mm bottom margin, with one unit allowed for rounding.
    QVERIFY(rod->rect.bottom() <= p.size.height() - Report::fromMm(10) + 1);
    // Through a PDF: one page of the right shape with the label on it.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("imagem.pdf"));
    QString erro;
    // The PDF checks run pdfinfo and pdftotext, so both must be on the PATH.
    QVERIFY2(ReportExport::save(r, ReportFormat::Pdf, pdf, &erro), qPrintable(erro));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY(info.waitForFinished(30000));
    const QString saida = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(saida.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(saida));
    // An A4 page in points, accepted at either precision: 595.28 x 841.89 or 595 x 842, swapped
    // for landscape.
    QVERIFY2(saida.contains(paisagem ? QStringLiteral("841.89 x 595.28") : QStringLiteral("595.28 x 841.89"))
                 || saida.contains(paisagem ? QStringLiteral("842 x 595") : QStringLiteral("595 x 842")),
             qPrintable(saida));
    QProcess texto;
    // "-" sends the extracted text to standard output, where the picture's label must appear.
    texto.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(texto.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(texto.readAllStandardOutput()).contains(rotulo));
}

QTEST_MAIN(TestImagensLancamento)
#include "tst_imagenslancamento.moc"
