#pragma once

#include "platform/report/report.h"

#include <QImage>
#include <QString>

// What the printout of one picture shows, taken from the image window when
// it is printed.
struct DadosImpressaoImagem
{
    QString idioma;      // "P", "I", "E", "F" or "T"
    bool recibo = false; // the description is a receipt's payer
    int numero = 1;      // the slot
    QString descricao;
    QString nota;
    QImage imagem;
    QString rodape;      // the footer line (RODAPERELATORIO)
};

// The printout of one picture on one A4 page: the picture's label at the
// top, the description, the picture stretched into its box, its note and
// the footer line. A picture wider than high turns the page to landscape.
class TfrmImprimeImagem
{
public:
    explicit TfrmImprimeImagem(const DadosImpressaoImagem &dados);
    TfrmImprimeImagem(const TfrmImprimeImagem &) = delete;
    TfrmImprimeImagem &operator=(const TfrmImprimeImagem &) = delete;

    Report &relatorio() { return m_relatorio; }
    // The language's word for a picture followed by its slot ("Imagem 2",
    // "Image2").
    static QString RotuloImagem(const QString &idioma, int numero);

private:
    DadosImpressaoImagem m_dados;
    Report m_relatorio;
};
