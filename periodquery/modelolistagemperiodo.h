#pragma once

#include "platform/clientdataset.h"
#include "platform/datasetmodel.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QImage>

// The period listing as its grid shows it: the dataset's rows with the
// listing's drawing rules as roles. Foreground: balances blue when zero or
// more and red when negative, debits red, credits blue, the description,
// category and subcategory of an overdue not-posted entry red, the rest
// black (a selected row is drawn in the view's highlighted text colour,
// white). Font: bold balances and image marks, bold description, category
// and subcategory of a not-posted entry. Decoration: the image marker in
// the image column of an entry with pictures, which shows no text.
class ModeloListagemPeriodo : public DataSetModel
{
    Q_OBJECT

public:
    static const QColor CorDestaque;   // the hot-light blue
    static const QColor CorDebito;     // red

    explicit ModeloListagemPeriodo(ClientDataSet *dataSet, QObject *parent = nullptr);

    // The day an effective date is overdue after.
    void defineHoje(const QDate &hoje) { m_hoje = hoje; }
    QDate hoje() const { return m_hoje; }
    // The grid's data font (the bold one is made from it) and the marker.
    void defineFonte(const QFont &fonte);
    void defineMarcaImagem(const QImage &marca) { m_marca = marca; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Titles in the hot-light blue; a title marked bold (the sorted
    // column's) in bold.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void defineTituloNegrito(int coluna, bool negrito);
    void limpaTitulosNegrito();
    bool tituloNegrito(int coluna) const { return m_titulosNegrito.contains(coluna); }

private:
    void resolveCampos();

    QDate m_hoje;
    QFont m_fonte;
    QFont m_negrito;
    bool m_temFonte = false;
    QImage m_marca;
    QList<int> m_titulosNegrito;
    // Per column: what it shows.
    enum class Tipo { Outro, Saldo, Imagem, Debito, Credito, Classificacao, Data, Baixado };
    mutable QList<Tipo> m_tipos;
    mutable int m_fBaixado = -1, m_fEfetivacao = -1, m_fSaldo = -1, m_fImagem = -1;
    mutable bool m_resolvido = false;
};
