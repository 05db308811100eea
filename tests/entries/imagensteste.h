#pragma once

// JPEG pictures made in memory for the image tests: plain ones of a size,
// one carrying an EXIF orientation, and one whose header claims a size no
// one could decode.

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QString>

namespace ImagensTeste {

// A picture of that size with a diagonal, so scaled copies differ from it.
inline QByteArray jpeg(int largura, int altura, QColor cor = QColor(40, 120, 200))
{
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(cor);
    {
        QPainter p(&img);
        p.setPen(QPen(Qt::yellow, qMax(1, qMin(largura, altura) / 20)));
        p.drawLine(0, 0, largura - 1, altura - 1);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter w(&buffer, "jpeg");
    w.setQuality(80);
    w.write(img);
    return bytes;
}

// The same with an EXIF block that asks viewers to turn it a quarter
// (orientation 6).
inline QByteArray jpegComOrientacao(int largura, int altura)
{
    QByteArray j = jpeg(largura, altura);
    // TIFF header (little endian), one IFD entry: 0x0112 SHORT 1 = 6.
    QByteArray tiff = QByteArray::fromHex("49492a0008000000" "0100" "120103000100000006000000" "00000000");
    QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    const int tamanho = app1.size() + 2;
    QByteArray segmento = QByteArray::fromHex("ffe1");
    segmento.append(char((tamanho >> 8) & 0xff));
    segmento.append(char(tamanho & 0xff));
    segmento.append(app1);
    j.insert(2, segmento);
    return j;
}

// A small JPEG whose frame header says 20000 by 20000.
inline QByteArray jpegGigante()
{
    QByteArray j = jpeg(16, 16);
    for (int i = 2; i + 8 < j.size(); ++i) {
        if (uchar(j[i]) == 0xff && (uchar(j[i + 1]) == 0xc0 || uchar(j[i + 1]) == 0xc2)) {
            j[i + 5] = char(0x4e);
            j[i + 6] = char(0x20);
            j[i + 7] = char(0x4e);
            j[i + 8] = char(0x20);
            break;
        }
    }
    return j;
}

inline QByteArray png(int largura, int altura)
{
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

inline bool grava(const QString &caminho, const QByteArray &bytes)
{
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QSize tamanho(const QByteArray &bytes)
{
    return QImage::fromData(bytes).size();
}

} // namespace ImagensTeste
