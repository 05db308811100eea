/*
 * Table model over the summary data set that adds colours, weights and alignment to cells and
 * titles. defineColunas takes a kind's column list and keeps the bold and right-aligned marks by
 * column position before handing fields and titles to the base model. defineTituloNegrito and
 * limpaTitulosNegrito change the bold marks afterwards and signal the header so it redraws. data
 * and headerData answer only the foreground, font and alignment roles themselves and pass any
 * other role to DataSetModel.
 */
#include "summaries/modeloresumos.h"

#include "periodquery/modelolistagemperiodo.h"
#include "platform/clientdataset.h"

#include <QColor>

namespace {

// True when any of the words occurs in the text, case-sensitively; an empty list gives false.
bool contemAlgum(const QString &texto, std::initializer_list<const char *> palavras)
{
    for (const char *p : palavras)
        if (texto.contains(QString::fromUtf8(p)))
            return true;
    return false;
}

} // namespace

ModeloResumos::ModeloResumos(ClientDataSet *dataSet, QObject *parent)
    : DataSetModel(dataSet, parent)
{
    m_normal.setBold(false);
    m_negrito.setBold(true);
}

// The marks are indexed by position in colunas, so they line up with the fields given to
// setColumns in the same order. They are stored before setColumns, so they are in place when the
// base model takes the new columns.
void ModeloResumos::defineColunas(const QList<ColunaResumo> &colunas)
{
    QStringList campos, titulos;
    QList<int> negritos;
    QList<bool> direita;
    for (int c = 0; c < colunas.size(); ++c) {
        campos << colunas[c].campo;
        titulos << colunas[c].titulo;
        direita << colunas[c].direita;
        if (colunas[c].negrito)
            negritos << c;
    }
    m_negritos = negritos;
    m_direita = direita;
    setColumns(campos, titulos);
}

void ModeloResumos::defineTituloNegrito(int coluna, bool negrito)
{
    // Nothing changes and no signal is sent when the column already has the asked weight, so
    // repeated calls are harmless.
    if (negrito == m_negritos.contains(coluna))
        return;
    if (negrito)
        m_negritos << coluna;
    else
        m_negritos.removeAll(coluna);
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void ModeloResumos::limpaTitulosNegrito()
{
    // A copy is kept so that each formerly bold column's title can be signalled after the list is
    // emptied.
    const QList<int> antes = m_negritos;
    m_negritos.clear();
    for (int c : antes)
        emit headerDataChanged(Qt::Horizontal, c, c);
}

QVariant ModeloResumos::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !dataSet() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    if (role != Qt::ForegroundRole && role != Qt::FontRole && role != Qt::TextAlignmentRole)
        return DataSetModel::data(index, role);
    const ClientDataSet *d = dataSet();
    const QString campo = fieldName(index.column());
    const int f = d->fieldIndex(campo);
    if (role == Qt::TextAlignmentRole) {
        // Cell alignment follows the field's kind, not the column's right-aligned mark, which only
        // the titles use; a field missing from the data set (f < 0) is left-aligned.
        const bool numero = f >= 0 && (d->field(f).kind == FieldKind::Decimal || d->field(f).kind == FieldKind::Integer);
        return int((numero ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    const QString titulo = title(index.column());
    bool negrito = false;
    QVariant cor;
    // A balance column is one whose field contains "SALDO", unless its title names posted amounts.
    // Its cells are bold when the title names a balance; below zero they are red, and null or
    // non-negative values are blue.
    if (!contemAlgum(titulo, {"BAIXADO", "RECEIV", "LIQUIDADO"}) && campo.contains(QLatin1String("SALDO"))) {
        negrito = contemAlgum(titulo, {"SALDO", "BALANCE", "SOLDE"});
        const QVariant v = d->valueAt(index.row(), f);
        cor = v.isValid() && !v.isNull() && v.toLongLong() < 0 ? ModeloListagemPeriodo::CorDebito
                                                               : ModeloListagemPeriodo::CorDestaque;
    }
    // The name rules come after and override the sign colour. A field such as "CREDITO" contains
    // "DIT" and is blue; "DEBITO" contains "BIT" and is red. Any other column keeps an invalid
    // value, so the view draws its default colour.
    if (campo.contains(QLatin1String("DIT")) || titulo.contains(QLatin1String("DIT")))
        cor = ModeloListagemPeriodo::CorDestaque;
    else if (campo.contains(QLatin1String("BIT")) || titulo.contains(QLatin1String("BIT")))
        cor = ModeloListagemPeriodo::CorDebito;
    else if (contemAlgum(campo, {"DIA", "CAT", "DES", "CONTA"}))
        cor = QColor(Qt::black);
    // A weight-only font; cells are bold only in balance columns under a balance title.
    if (role == Qt::FontRole)
        return negrito ? m_negrito : m_normal;
    return cor;
}

QVariant ModeloResumos::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Titles are always blue, bold only where marked. value() gives false past the end of
    // m_direita, so unmarked or extra columns are left-aligned.
    if (orientation == Qt::Horizontal && section >= 0 && section < columnCount()) {
        if (role == Qt::ForegroundRole)
            return ModeloListagemPeriodo::CorDestaque;
        if (role == Qt::FontRole && m_negritos.contains(section))
            return m_negrito;
        if (role == Qt::TextAlignmentRole)
            return int((m_direita.value(section) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return DataSetModel::headerData(section, orientation, role);
}
