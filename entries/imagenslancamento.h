#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class ClientDataSet;
class TdmPrincipal;

// The four pictures of an entry or a receipt without a window: which
// dataset and columns a caller binds, how a chosen file becomes the bytes
// that are stored, the store and the delete of one slot, and the copy of a
// picture into a file of the user's.
namespace ImagensLancamento {

// The windows that open the image window (FormChamadorImagem).
inline constexpr const char *ChamadorCadastra = "frmMovimentoCadastra";
inline constexpr const char *ChamadorConsultaPeriodo = "frmMovimentoConsultaPeriodo";
inline constexpr const char *ChamadorRecibo = "frmReciboConsulta";

// The slots of a row.
inline constexpr int QuantidadeImagens = 4;
inline constexpr int TamanhoNota = 100;
// The longest side a stored picture keeps.
inline constexpr int LadoMaximo = 1300;
// A picture of more pixels than this is not decoded whole: a stored one is
// refused, a chosen file is decoded straight at its stored size.
inline constexpr qint64 LimitePixels = qint64(40) * 1000 * 1000;
// A chosen file of more pixels than this is refused as too large before it
// is decoded: reading it at its stored size still takes the decoder about
// three bytes for each of its pixels.
inline constexpr qint64 LimitePixelsArquivo = qint64(100) * 1000 * 1000;

// The dataset of the caller's current row and its columns.
struct Vinculo
{
    QString chamador;
    ClientDataSet *dados = nullptr;
    QString prefixo;     // "MOV" or "REC"
    QString chave;       // MOV_SEQUE or REC_SEQUEN
    QString descricao;   // MOV_DESMOV or REC_RECEBEMOS (the payer)
    bool recibo = false;

    bool valido() const { return dados != nullptr; }
    QString colunaImagem(int slot) const;
    QString colunaNota(int slot) const;
    // What the current row holds.
    QByteArray imagem(int slot) const;
    QString nota(int slot) const;
    QString textoDescricao() const;
    qint64 valorChave() const;
};

// The binding of a caller kind; an invalid one (no dataset) for any other
// text.
Vinculo VinculoDoChamador(const QString &chamador, TdmPrincipal *dm);

// --- the stored size ---------------------------------------------------------
// To the nearest whole number, halves to the even one.
int ArredondaMetadePar(double valor);
// The size a picture read at that size is stored at: the longer side
// (the width when both are equal) brought to LadoMaximo with the
// proportions kept, when both scaled sides come out smaller than read;
// otherwise the size read.
QSize TamanhoArmazenado(const QSize &lido);

// A picture as it will be stored: its bytes and the picture they decode to.
struct ImagemPreparada
{
    QByteArray bytes;
    QImage imagem;
};

// Reads a JPEG file the user chose. A file that cannot be read, is not a
// JPEG or does not decode gives no value (erro says why, for the log; the
// user is told "Arquivo Inválido"); so does one of more than
// LimitePixelsArquivo pixels, whose size then goes to grandeDemais (the user
// is told it is too large). A picture larger than LadoMaximo on its longer
// side is scaled down and encoded again in memory (one of more than
// LimitePixels pixels is decoded at that size straight away); any other
// keeps the file's bytes as they are, EXIF orientation and all.
std::optional<ImagemPreparada> PreparaArquivo(const QString &caminho, QString *erro = nullptr,
                                              QSize *grandeDemais = nullptr);
// The same for bytes already in memory.
std::optional<ImagemPreparada> PreparaBytes(const QByteArray &bytes, QString *erro = nullptr,
                                            QSize *grandeDemais = nullptr);

// A stored picture as shown; a null image when the bytes are empty, are not
// a JPEG, do not decode, or are larger than limitePixels. Never turned by
// its EXIF orientation.
QImage DecodificaArmazenada(const QByteArray &bytes, qint64 limitePixels = LimitePixels);

// Whether a picture is shown upright (narrower than high): its thumbnail is
// 190 high and the large view takes the portrait placement.
inline bool Retrato(const QSize &tamanho) { return tamanho.width() < tamanho.height(); }

// --- store and delete ---------------------------------------------------------
// Stores one slot of the bound row: the picture when one is given (else the
// stored one stays) and the note (cut at TamanhoNota). Edit, post and apply
// at once; a refused apply is cancelled, so the row holds what is stored,
// and false comes back with the database's text in erro.
bool GravaImagem(const Vinculo &vinculo, int slot, const std::optional<QByteArray> &imagem, const QString &nota,
                 QString *erro);
// Empties one slot (picture and note become NULL), the same way.
bool ExcluiImagem(const Vinculo &vinculo, int slot, QString *erro);

// --- save to a file -------------------------------------------------------------
// The name a picture is saved under: every ".jpg" (any case) taken out of
// the file's name, its folders left as they are, and ".jpg" appended.
QString NomeArquivoJpg(const QString &escolhido);
// Writes the bytes under that name: a temporary file in the same folder,
// renamed when complete. False with the system's reason in erro.
bool SalvaArquivo(const QString &escolhido, const QByteArray &bytes, QString *erro,
                  QString *gravado = nullptr);

} // namespace ImagensLancamento
