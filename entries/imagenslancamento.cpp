/*
 * Reads, prepares and writes the four pictures and notes held on the current row of a caller's
 * dataset. VinculoDoChamador maps the caller's kind to its dataset, column prefix, key and
 * description column, and the Vinculo accessors read that row. Picture bytes pass through
 * decodifica, which checks the JPEG signature and the header size before decoding anything.
 * PreparaBytes shrinks a large picture to its stored size and encodes it again. GravaImagem and
 * ExcluiImagem edit the current row and post it and apply it to the database at once, and
 * SalvaArquivo writes stored bytes to a .jpg file through OutputFile.
 */
#include "entries/imagenslancamento.h"

#include "core/dmprincipal.h"
#include "platform/clientdataset.h"
#include "platform/outputfile.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <cfenv>
#include <cmath>

namespace ImagensLancamento {

// For prefix "MOV" and slot 2 this is "MOV_IMAGEM2"; the slot is not range-checked here.
QString Vinculo::colunaImagem(int slot) const
{
    return prefixo + QStringLiteral("_IMAGEM") + QString::number(slot);
}

QString Vinculo::colunaNota(int slot) const
{
    return prefixo + QStringLiteral("_OBSIMG") + QString::number(slot);
}

// An empty array when there is no dataset, it is closed, or it has no row; otherwise the current
// row's column.
QByteArray Vinculo::imagem(int slot) const
{
    if (!dados || !dados->isActive() || dados->isEmpty())
        return QByteArray();
    return dados->value(colunaImagem(slot)).toByteArray();
}

QString Vinculo::nota(int slot) const
{
    if (!dados || !dados->isActive() || dados->isEmpty())
        return QString();
    return dados->asString(colunaNota(slot));
}

QString Vinculo::textoDescricao() const
{
    if (!dados || !dados->isActive() || dados->isEmpty())
        return QString();
    return dados->asString(descricao);
}

// 0 stands for "no row" when the dataset is missing, closed or empty.
qint64 Vinculo::valorChave() const
{
    if (!dados || !dados->isActive() || dados->isEmpty())
        return 0;
    return dados->asInteger(chave);
}

// Both movement kinds share the MOV columns and differ only by dataset. An unknown kind or a null
// dm leaves the dataset, prefix and key unset.
Vinculo VinculoDoChamador(const QString &chamador, TdmPrincipal *dm)
{
    Vinculo v;
    v.chamador = chamador;
    if (!dm)
        return v;
    if (chamador == QLatin1String(ChamadorCadastra) || chamador == QLatin1String(ChamadorConsultaPeriodo)) {
        v.dados = chamador == QLatin1String(ChamadorCadastra) ? dm->cds_MovimentoCadastra
                                                               : dm->cds_MovimentoConsulta;
        v.prefixo = QStringLiteral("MOV");
        v.chave = QStringLiteral("MOV_SEQUE");
        v.descricao = QStringLiteral("MOV_DESMOV");
    } else if (chamador == QLatin1String(ChamadorRecibo)) {
        v.dados = dm->cds_ReciboCadastro;
        v.prefixo = QStringLiteral("REC");
        v.chave = QStringLiteral("REC_SEQUEN");
        v.descricao = QStringLiteral("REC_RECEBEMOS");
        v.recibo = true;
    }
    return v;
}

// Rounds to nearest with ties to the even integer, whatever rounding mode was set, and restores
// that mode: 2.5 gives 2, 3.5 gives 4.
int ArredondaMetadePar(double valor)
{
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(valor);
    std::fesetround(modo);
    return int(r);
}

// Scales so the longer side becomes LadoMaximo, keeping the ratio: a picture 2·LadoMaximo wide and
// LadoMaximo high becomes LadoMaximo by LadoMaximo/2. The new size is used only when both sides
// shrink, so nothing is enlarged; non-positive sides are returned unchanged.
QSize TamanhoArmazenado(const QSize &lido)
{
    const int largura = lido.width();
    const int altura = lido.height();
    if (largura <= 0 || altura <= 0)
        return lido;
    const double fator = double(LadoMaximo) / double(largura >= altura ? largura : altura);
    const int novaAltura = ArredondaMetadePar(altura * fator);
    const int novaLargura = ArredondaMetadePar(largura * fator);
    if (novaAltura < altura && novaLargura < largura)
        return QSize(novaLargura, novaAltura);
    return lido;
}

namespace {

// Reads the header first: the size is known before anything is decoded.
// A picture of more than limitePixels pixels is refused (its size in
// grandeDemais); one of more than reduzAcima pixels is decoded straight at
// its stored size.
QImage decodifica(const QByteArray &bytes, qint64 limitePixels, qint64 reduzAcima, QString *erro,
                  QSize *grandeDemais = nullptr, bool *reduzida = nullptr)
{
    // A JPEG starts with its SOI marker and the next marker's lead byte.
    if (!bytes.startsWith(QByteArrayLiteral("\xFF\xD8\xFF"))) {
        if (erro)
            *erro = QStringLiteral("not a JPEG picture");
        return QImage();
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer, "jpeg");
    // Orientation metadata is not applied, so the decoded picture keeps the header's width and
    // height that the limits were checked against.
    leitor.setAutoTransform(false);
    if (!leitor.canRead()) {
        if (erro)
            *erro = QStringLiteral("not a JPEG picture");
        return QImage();
    }
    // Taken from the header alone; no pixel has been decoded yet.
    const QSize tamanho = leitor.size();
    if (!tamanho.isValid() || tamanho.isEmpty()) {
        if (erro)
            *erro = QStringLiteral("no size in the JPEG header");
        return QImage();
    }
    // Multiplied in 64 bits so large dimensions cannot overflow int before the comparison.
    const qint64 pixels = qint64(tamanho.width()) * qint64(tamanho.height());
    if (pixels > limitePixels) {
        if (erro)
            *erro = QStringLiteral("picture too large: %1 x %2").arg(tamanho.width()).arg(tamanho.height());
        if (grandeDemais)
            *grandeDemais = tamanho;
        return QImage();
    }
    // The decoder scales while it reads: the whole picture is never held.
    if (pixels > reduzAcima) {
        leitor.setScaledSize(TamanhoArmazenado(tamanho));
        if (reduzida)
            *reduzida = true;
    }
    QImage imagem;
    if (!leitor.read(&imagem) || imagem.isNull()) {
        if (erro)
            *erro = leitor.errorString();
        return QImage();
    }
    return imagem;
}

} // namespace

// Files up to LimitePixelsArquivo are accepted; above LimitePixels they are decoded already
// shrunk. A picture that needs no reduction keeps its original bytes untouched; any other is
// encoded again as JPEG at quality 90.
std::optional<ImagemPreparada> PreparaBytes(const QByteArray &bytes, QString *erro, QSize *grandeDemais)
{
    bool reduzidaAoLer = false;
    const QImage imagem = decodifica(bytes, LimitePixelsArquivo, LimitePixels, erro, grandeDemais, &reduzidaAoLer);
    if (imagem.isNull())
        return std::nullopt;
    const QSize armazenado = TamanhoArmazenado(imagem.size());
    if (armazenado == imagem.size() && !reduzidaAoLer)
        return ImagemPreparada{bytes, imagem};
    // After a reduction while reading, the decoded size already has LadoMaximo as its longer side,
    // so TamanhoArmazenado returns it unchanged and no second scaling runs.
    const QImage reduzida = armazenado == imagem.size()
        ? imagem
        : imagem.scaled(armazenado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QByteArray saida;
    QBuffer buffer(&saida);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter escritor(&buffer, "jpeg");
    escritor.setQuality(90);
    if (!escritor.write(reduzida)) {
        if (erro)
            *erro = escritor.errorString();
        return std::nullopt;
    }
    return ImagemPreparada{saida, reduzida};
}

std::optional<ImagemPreparada> PreparaArquivo(const QString &caminho, QString *erro, QSize *grandeDemais)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = arquivo.errorString();
        return std::nullopt;
    }
    return PreparaBytes(arquivo.readAll(), erro, grandeDemais);
}

// One limit serves both for refusal and for reduction, so a stored picture within the limit is
// decoded at full size. Empty bytes give a null image without touching the decoder.
QImage DecodificaArmazenada(const QByteArray &bytes, qint64 limitePixels)
{
    if (bytes.isEmpty())
        return QImage();
    return decodifica(bytes, limitePixels, limitePixels, nullptr);
}

namespace {

// A failed post cancels the edit, and a non-zero count from applyUpdates cancels the pending
// updates; either way the dataset's error text goes to erro.
bool aplica(const Vinculo &v, QString *erro)
{
    if (!v.dados->post()) {
        if (erro)
            *erro = v.dados->lastError();
        v.dados->cancel();
        return false;
    }
    if (v.dados->applyUpdates(0) != 0) {
        if (erro)
            *erro = v.dados->lastApplyError();
        v.dados->cancelUpdates();
        return false;
    }
    return true;
}

bool linhaPronta(const Vinculo &v, int slot, QString *erro)
{
    // Needs a usable link, an open dataset with a current row, and a slot from 1 to
    // QuantidadeImagens.
    if (!v.valido() || !v.dados->isActive() || v.dados->isEmpty() || slot < 1 || slot > QuantidadeImagens) {
        if (erro)
            *erro = QStringLiteral("no current row");
        return false;
    }
    return true;
}

} // namespace

bool GravaImagem(const Vinculo &v, int slot, const std::optional<QByteArray> &imagem, const QString &nota,
                 QString *erro)
{
    if (!linhaPronta(v, slot, erro))
        return false;
    v.dados->edit();
    // Without a picture only the note is rewritten and the stored picture stays as it was; the
    // note is cut to TamanhoNota characters.
    if (imagem)
        v.dados->setValue(v.colunaImagem(slot), *imagem);
    v.dados->setValue(v.colunaNota(slot), nota.left(TamanhoNota));
    return aplica(v, erro);
}

bool ExcluiImagem(const Vinculo &v, int slot, QString *erro)
{
    if (!linhaPronta(v, slot, erro))
        return false;
    v.dados->edit();
    // Typed null values set both the picture and the note columns to NULL.
    v.dados->setValue(v.colunaImagem(slot), QVariant(QMetaType(QMetaType::QByteArray)));
    v.dados->setValue(v.colunaNota(slot), QVariant(QMetaType(QMetaType::QString)));
    return aplica(v, erro);
}

// "C:/fotos/Recibo.JPG" gives file name "Recibo.JPG", loses ".jpg" in any case to "Recibo", keeps
// the folder "C:/fotos/", and returns "C:/fotos/Recibo.jpg". Every ".jpg" in the name is removed,
// so "a.jpg.jpg" becomes "a.jpg".
QString NomeArquivoJpg(const QString &escolhido)
{
    const QFileInfo info(escolhido);
    QString nome = info.fileName();
    nome.remove(QStringLiteral(".jpg"), Qt::CaseInsensitive);
    const int barra = escolhido.lastIndexOf(QLatin1Char('/'));
    const QString pasta = barra >= 0 ? escolhido.left(barra + 1) : QString();
    return pasta + nome + QStringLiteral(".jpg");
}

bool SalvaArquivo(const QString &escolhido, const QByteArray &bytes, QString *erro, QString *gravado)
{
    const QString destino = NomeArquivoJpg(escolhido);
    // The chosen destination is reported even when the write then fails, so the caller can name
    // the file.
    if (gravado)
        *gravado = destino;
    OutputFile saida(destino);
    if (!saida.isValid()) {
        if (erro)
            *erro = saida.errorString();
        return false;
    }
    QFile *arquivo = saida.device();
    if (!arquivo) {
        if (erro)
            *erro = saida.errorString();
        return false;
    }
    arquivo->write(bytes);
    // The bytes reach the destination only when commit succeeds; a failure returns OutputFile's
    // error text.
    if (!saida.commit()) {
        if (erro)
            *erro = saida.errorString();
        return false;
    }
    return true;
}

} // namespace ImagensLancamento
