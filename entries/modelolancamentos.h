#pragma once

#include "entries/lancamento.h"
#include "platform/clientdataset.h"
#include "platform/datasetmodel.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QSet>

#include <functional>

// The entry list's grid model: the eleven columns of the entry form over the
// list, the cell style through the model's roles (text colour, bold, the
// image marker, alignment), the sorted column's title in bold, and the rows
// the grid marks.
class ModeloLancamentos : public DataSetModel
{
    Q_OBJECT

public:
    explicit ModeloLancamentos(ClientDataSet *dataSet, QObject *parent = nullptr);

    // The fields of the columns, in order.
    static const QStringList &Campos();
    static constexpr int Colunas = 11;

    // The colours of the cell styles.
    static QColor Cor(Lancamento::CorCelula cor);
    static const QColor HotLight;
    // The marker drawn into the image cell of an entry with images.
    static QImage Marcador();

    // The rows the grid marks (walk order): drawn white.
    void setMarcadas(const QSet<int> &linhas);
    const QSet<int> &marcadas() const { return m_marcadas; }
    bool marcada(int linha) const { return m_marcadas.contains(linha); }

    // The column whose title is bold (the sorted one); -1 none.
    void setColunaNegrito(int coluna);
    int colunaNegrito() const { return m_negrito; }

    // Today for the overdue rule; the program's clock when not set.
    void setHoje(const QDate &hoje) { m_hoje = hoje; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The style of a cell as the roles show it.
    Lancamento::EstiloCelula estilo(int linha, int coluna) const;

private:
    QSet<int> m_marcadas;
    int m_negrito = -1;
    QDate m_hoje;
    int m_debCre = -1, m_baixado = -1, m_datefe = -1, m_imagem = -1;
};
