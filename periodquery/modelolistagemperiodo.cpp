/*
 * Gives the period listing's grid its colours, fonts, alignment and image marker as item roles on
 * top of the dataset model. Each column is classed by its field name, and the dataset's field
 * indexes for posted state, effective date, balance and image are cached alongside. A model reset
 * or a header change marks that cache stale, and the next styled data call rebuilds it. data reads
 * each row's values through the cached indexes, while headerData paints titles blue and the ones
 * marked bold in bold.
 */
#include "periodquery/modelolistagemperiodo.h"

#include "platform/clientdataset.h"

const QColor ModeloListagemPeriodo::CorDestaque(0, 102, 204);
const QColor ModeloListagemPeriodo::CorDebito(255, 0, 0);

ModeloListagemPeriodo::ModeloListagemPeriodo(ClientDataSet *dataSet, QObject *parent)
    : DataSetModel(dataSet, parent)
{
    // Columns and fields are looked up again after every reset.
    connect(this, &QAbstractItemModel::modelReset, this, [this] { m_resolvido = false; });
    connect(this, &QAbstractItemModel::headerDataChanged, this, [this] { m_resolvido = false; });
    // The bold font is usable before any defineFonte call, so bold cells work even when no data
    // font is ever given.
    m_negrito.setBold(true);
}

void ModeloListagemPeriodo::defineFonte(const QFont &fonte)
{
    m_fonte = fonte;
    m_temFonte = true;
    // The bold font is rebuilt from the given one, so bold cells keep its family and size.
    m_negrito = fonte;
    m_negrito.setBold(true);
}

void ModeloListagemPeriodo::resolveCampos()
{
    // The order of the tests matters: exact names first, then any name holding CAT or DESMOV
    // (MOV_CODCAT, MOV_SUBCAT, MOV_DESMOV), and only then the MOV_DAT prefix.
    m_tipos.clear();
    for (int c = 0; c < columnCount(); ++c) {
        const QString f = fieldName(c).toUpper();
        Tipo t = Tipo::Outro;
        if (f == QLatin1String("MOV_SALDO"))
            t = Tipo::Saldo;
        else if (f == QLatin1String("IMAGEM"))
            t = Tipo::Imagem;
        else if (f == QLatin1String("DEBITO"))
            t = Tipo::Debito;
        else if (f == QLatin1String("CREDITO"))
            t = Tipo::Credito;
        else if (f.contains(QLatin1String("CAT")) || f.contains(QLatin1String("DESMOV")))
            t = Tipo::Classificacao;
        else if (f.startsWith(QLatin1String("MOV_DAT")))
            t = Tipo::Data;
        else if (f == QLatin1String("BAIXADO"))
            t = Tipo::Baixado;
        m_tipos << t;
    }
    // The indexes come from the dataset's fields, not the grid's columns, so the rules hold even
    // when MOV_BAIXADO or MOV_DATEFE is not shown; -1 for an absent field turns its rule off.
    const ClientDataSet *d = dataSet();
    m_fBaixado = d ? d->fieldIndex(QStringLiteral("MOV_BAIXADO")) : -1;
    m_fEfetivacao = d ? d->fieldIndex(QStringLiteral("MOV_DATEFE")) : -1;
    m_fSaldo = d ? d->fieldIndex(QStringLiteral("MOV_SALDO")) : -1;
    m_fImagem = d ? d->fieldIndex(QStringLiteral("IMAGEM")) : -1;
    m_resolvido = true;
}

QVariant ModeloListagemPeriodo::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !dataSet())
        return QVariant();
    // Any other role goes straight to the base model without resolving the column types.
    if (role != Qt::ForegroundRole && role != Qt::FontRole && role != Qt::DecorationRole
        && role != Qt::DisplayRole && role != Qt::TextAlignmentRole)
        return DataSetModel::data(index, role);
    // Rebuilt lazily inside a const method: the cached members are mutable, and the cast lets
    // resolveCampos refill them.
    if (!m_resolvido)
        const_cast<ModeloListagemPeriodo *>(this)->resolveCampos();
    // A column past the cached list counts as Outro.
    const Tipo tipo = m_tipos.value(index.column(), Tipo::Outro);
    const ClientDataSet *d = dataSet();
    const int row = index.row();
    const auto temImagem = [&] {
        return m_fImagem >= 0 && d->valueAt(row, m_fImagem).toString() == QLatin1String("S");
    };
    const auto naoBaixado = [&] {
        return m_fBaixado >= 0 && d->valueAt(row, m_fBaixado).toString() == QLatin1String("N");
    };

    switch (role) {
    case Qt::DisplayRole:
        // For a row with pictures the image column drops its text, so only the decoration shows.
        if (tipo == Tipo::Imagem && temImagem())
            return QString();
        return DataSetModel::data(index, role);
    case Qt::TextAlignmentRole:
        switch (tipo) {
        case Tipo::Saldo:
        case Tipo::Debito:
        case Tipo::Credito: return int(Qt::AlignRight | Qt::AlignVCenter);
        case Tipo::Baixado:
        case Tipo::Imagem: return int(Qt::AlignHCenter | Qt::AlignVCenter);
        default: return int(Qt::AlignLeft | Qt::AlignVCenter);
        }
    case Qt::DecorationRole:
        if (tipo == Tipo::Imagem && temImagem() && !m_marca.isNull())
            return m_marca;
        return QVariant();
    case Qt::FontRole:
        if (tipo == Tipo::Saldo || tipo == Tipo::Imagem || (tipo == Tipo::Classificacao && naoBaixado()))
            return m_negrito;
        // Without a font of its own the view's font shows (a font with only
        // bold set is merged into the view's).
        return m_temFonte ? QVariant(m_fonte) : QVariant();
    case Qt::ForegroundRole:
        switch (tipo) {
        case Tipo::Saldo: {
            const QVariant v = d->valueAt(row, m_fSaldo);
            // A null balance counts as not negative: -150 is red, while 0 and null are blue.
            return v.isValid() && !v.isNull() && v.toLongLong() < 0 ? CorDebito : CorDestaque;
        }
        case Tipo::Debito: return CorDebito;
        case Tipo::Credito: return CorDestaque;
        case Tipo::Classificacao:
            if (naoBaixado()) {
                // Overdue: today is past its effective date, or it has none.
                const QDate efetivacao = m_fEfetivacao >= 0 ? d->valueAt(row, m_fEfetivacao).toDate() : QDate();
                // For example, with m_hoje on the 10th, a not-posted entry effective on the 9th is
                // red and one effective on the 10th stays black.
                if (!efetivacao.isValid() || m_hoje > efetivacao)
                    return CorDebito;
            }
            return QColor(Qt::black);
        default: return QColor(Qt::black);
        }
    default: break;
    }
    return QVariant();
}

QVariant ModeloListagemPeriodo::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::ForegroundRole)
            return CorDestaque;
        // Only titles listed in m_titulosNegrito get a font, a default font with just bold set.
        if (role == Qt::FontRole && m_titulosNegrito.contains(section)) {
            QFont f;
            f.setBold(true);
            return f;
        }
    }
    return DataSetModel::headerData(section, orientation, role);
}

void ModeloListagemPeriodo::defineTituloNegrito(int coluna, bool negrito)
{
    // Nothing is emitted when the title already has the asked state, so repeated calls don't
    // repaint the header.
    if (negrito == m_titulosNegrito.contains(coluna))
        return;
    if (negrito)
        m_titulosNegrito << coluna;
    else
        m_titulosNegrito.removeAll(coluna);
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void ModeloListagemPeriodo::limpaTitulosNegrito()
{
    // The list is copied before clearing so each formerly bold title still gets its own
    // headerDataChanged, which also marks the column cache stale.
    const QList<int> antes = m_titulosNegrito;
    m_titulosNegrito.clear();
    for (int c : antes)
        emit headerDataChanged(Qt::Horizontal, c, c);
}
