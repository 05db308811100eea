/*
 * Strips the sort marker from a grid model's column titles and returns the view's header font to
 * plain.
 */
#include "core/titulogrid.h"

#include "platform/clientdataset.h"
#include "platform/datasetmodel.h"

#include <QHeaderView>
#include <QTableView>

QString TituloSemMarcador(const QString &titulo)
{
    qsizetype marcador = titulo.indexOf(QLatin1Char('>'));
    if (marcador < 0)
        marcador = titulo.indexOf(QLatin1Char('<'));
    if (marcador < 0)
        return titulo;
    // marcador - 1 drops the blank before the marker, and qMax keeps the count at zero when the
    // marker comes first; for example, "A >" has '>' at 2 and keeps "A".
    return titulo.left(qMax<qsizetype>(0, marcador - 1));
}

void VoltaTituloGrid(DataSetModel *grade, QTableView *visao)
{
    if (grade) {
        for (int coluna = 0; coluna < grade->columnCount(); ++coluna) {
            const QString titulo = grade->title(coluna);
            const QString limpo = TituloSemMarcador(titulo);
            // Only titles that changed are written back.
            if (limpo != titulo)
                grade->setTitle(coluna, limpo);
        }
    }
    if (visao) {
        QHeaderView *cabecalho = visao->horizontalHeader();
        QFont fonte = cabecalho->font();
        fonte.setBold(false);
        fonte.setItalic(false);
        fonte.setUnderline(false);
        fonte.setStrikeOut(false);
        cabecalho->setFont(fonte);
    }
}
