/*
 * The grid model of the entries list shows the eleven dataset fields in the order Campos gives
 * them. Each cell's colour, bold font and image marker come from Lancamento::EstiloDaCelula. It is
 * given the row's debit/credit, reconciliation flag, effective date and image flag, plus today and
 * whether the row is marked. setMarcadas changes the marked rows and repaints only the rows whose
 * mark changed; every model reset clears the marks. setColunaNegrito moves the bold header from
 * one column to another. All horizontal titles are drawn in HotLight.
 */
#include "entries/modelolancamentos.h"

#include "core/marcadorimagem.h"
#include "platform/clientdataset.h"

#include <QFont>

// The Windows "hot light" colour of the design.
const QColor ModeloLancamentos::HotLight = QColor(0, 102, 204);

ModeloLancamentos::ModeloLancamentos(ClientDataSet *dataSet, QObject *parent)
    : DataSetModel(dataSet, parent)
{
    setColumns(Campos());
    // The rows a grid marks are gone when the rows are read again.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_marcadas.clear(); });
}

const QStringList &ModeloLancamentos::Campos()
{
    // The list is built once. Its order fixes the column numbers that data and headerData test: 2
    // and 3 are subcategory and category, 4 is IMAGEM, 6 and 7 are the planned and realized
    // values, and 8 and 9 are D/C and BAIXADO.
    static const QStringList campos = {
        QStringLiteral("MOV_DATMOV"), QStringLiteral("MOV_DATEFE"), QStringLiteral("MOV_SUBCAT"),
        QStringLiteral("MOV_CODCAT"), QStringLiteral("IMAGEM"),     QStringLiteral("MOV_DESMOV"),
        QStringLiteral("MOV_VALPRE"), QStringLiteral("MOV_VALREA"), QStringLiteral("MOV_DEBCRE"),
        QStringLiteral("BAIXADO"),    QStringLiteral("MOV_OBSERVACAO")};
    return campos;
}

QColor ModeloLancamentos::Cor(Lancamento::CorCelula cor)
{
    // Preto, and any value the switch does not list, falls through to black.
    switch (cor) {
    case Lancamento::CorCelula::Branco: return QColor(Qt::white);
    case Lancamento::CorCelula::Vermelho: return QColor(Qt::red);
    case Lancamento::CorCelula::HotLight: return HotLight;
    case Lancamento::CorCelula::Preto: break;
    }
    return QColor(Qt::black);
}

QImage ModeloLancamentos::Marcador()
{
    // The marker is drawn once, on the first call, and reused for every cell that shows it.
    static const QImage marcador = MarcadorImagem(QSize(14, 12));
    return marcador;
}

void ModeloLancamentos::setMarcadas(const QSet<int> &linhas)
{
    // The changed rows are the symmetric difference of the old and new sets. For example, old
    // {1,2} and new {2,3} give the union {1,2,3}; dropping 2, which is in both, leaves {1,3}.
    if (linhas == m_marcadas)
        return;
    QSet<int> mudaram = linhas;
    mudaram.unite(m_marcadas);
    for (int l : linhas)
        if (m_marcadas.contains(l))
            mudaram.remove(l);
    m_marcadas = linhas;
    const int linhasModelo = rowCount();
    // Rows at or beyond rowCount are skipped, so marks left over from a longer list never produce
    // an invalid index.
    for (int l : std::as_const(mudaram))
        if (l >= 0 && l < linhasModelo)
            emit dataChanged(index(l, 0), index(l, columnCount() - 1));
}

void ModeloLancamentos::setColunaNegrito(int coluna)
{
    const int antes = m_negrito;
    m_negrito = coluna;
    // Both the old and the new section are refreshed, so the bold moves instead of being added. A
    // negative or out-of-range column means no header is bold.
    if (antes >= 0 && antes < columnCount())
        emit headerDataChanged(Qt::Horizontal, antes, antes);
    if (coluna >= 0 && coluna < columnCount())
        emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

Lancamento::EstiloCelula ModeloLancamentos::estilo(int linha, int coluna) const
{
    ClientDataSet *cds = dataSet();
    const QString campo = fieldName(coluna);
    // A field the dataset lacks gives a null QVariant. It converts to an empty string or an
    // invalid date before reaching EstiloDaCelula.
    const auto valor = [cds, linha](const char *nome) {
        const int f = cds->fieldIndex(QLatin1String(nome));
        return f < 0 ? QVariant() : cds->valueAt(linha, f);
    };
    // A valid m_hoje stands in for today's date; otherwise Lancamento::Hoje() is asked on every
    // call.
    return Lancamento::EstiloDaCelula(campo, valor("MOV_DEBCRE").toString(), valor("MOV_BAIXADO").toString(),
                                      valor("MOV_DATEFE").toDate(), valor("IMAGEM").toString(),
                                      m_hoje.isValid() ? m_hoje : Lancamento::Hoje(), marcada(linha));
}

QVariant ModeloLancamentos::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !dataSet() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const QString campo = fieldName(index.column());
    switch (role) {
    case Qt::DisplayRole:
        // The image cell shows its marker, not the flag.
        if (campo == QLatin1String("IMAGEM"))
            return QString();
        // The IMAGEM cell shows no text; its marker is supplied through DecorationRole, and only
        // when the style asks for it.
        return DataSetModel::data(index, role);
    case Qt::ForegroundRole:
        return Cor(estilo(index.row(), index.column()).cor);
    case Qt::FontRole: {
        if (!estilo(index.row(), index.column()).negrito)
            return QVariant();
        QFont fonte;
        fonte.setBold(true);
        return fonte;
    }
    case Qt::DecorationRole:
        if (campo == QLatin1String("IMAGEM") && estilo(index.row(), index.column()).marcador)
            return Marcador();
        return QVariant();
    case Qt::TextAlignmentRole: {
        const int c = index.column();
        // Subcategory, category and both values are right-aligned; D/C and BAIXADO are centred.
        if (c == 2 || c == 3 || c == 6 || c == 7)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (c == 8 || c == 9)
            return int(Qt::AlignHCenter | Qt::AlignVCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    }
    default:
        return DataSetModel::data(index, role);
    }
}

QVariant ModeloLancamentos::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::FontRole && section == m_negrito) {
        QFont fonte;
        fonte.setBold(true);
        return fonte;
    }
    // The row indicator carries no numbers.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString();
    if (orientation == Qt::Horizontal && role == Qt::ForegroundRole)
        return HotLight;
    // Only the IMAGEM title is centred here; every other title keeps the base model's alignment.
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole && section == 4)
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    return DataSetModel::headerData(section, orientation, role);
}
