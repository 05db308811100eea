#include "core/componentesjanela.h"

#include "platform/datasetmodel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QtMath>

QToolButton *BotaoBarra(QWidget *pai, const char *objeto, QStyle::StandardPixmap icone, int x, int largura,
                        int altura)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(objeto));
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIcon(pai->style()->standardIcon(icone));
    b->setIconSize(QSize(18, 18));
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, 2, largura, altura);
    return b;
}

QToolButton *BotaoPequeno(QWidget *pai, const char *objeto, QStyle::StandardPixmap icone)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(objeto));
    b->setIcon(pai->style()->standardIcon(icone));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel *Rotulo(QWidget *pai, const char *objeto, int x, int y, int largura, int altura)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QLatin1String(objeto));
    l->setGeometry(x, y, largura, altura);
    return l;
}

QTableView *GradeDados(QWidget *pai, const char *objeto, QAbstractItemModel *modelo,
                       QAbstractItemView::SelectionMode selecao)
{
    auto *g = new QTableView(pai);
    g->setObjectName(QLatin1String(objeto));
    g->setModel(modelo);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(selecao);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    IndicadorDeLinha(g);
    g->verticalHeader()->setDefaultSectionSize(18);
    g->horizontalHeader()->setHighlightSections(false);
    ColunasCabemTitulos(g);
    return g;
}

void SelecionaSoALinha(QTableView *grade, int linha)
{
    const QAbstractItemModel *modelo = grade->model();
    if (!modelo || linha < 0 || linha >= modelo->rowCount())
        return;
    const QModelIndex indice = modelo->index(linha, qMax(0, grade->currentIndex().column()));
    grade->selectionModel()->setCurrentIndex(indice, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grade->scrollTo(indice);
}

IndicadorLinha::IndicadorLinha(QTableView *grade) : QHeaderView(Qt::Vertical, grade), m_grade(grade)
{
    setObjectName(QStringLiteral("IndicadorLinha"));
    setSectionsClickable(false);
    setHighlightSections(false);
}

void IndicadorLinha::setSelectionModel(QItemSelectionModel *selecao)
{
    QHeaderView::setSelectionModel(selecao);
    if (selecao)
        connect(selecao, &QItemSelectionModel::currentRowChanged, viewport(), qOverload<>(&QWidget::update),
                Qt::UniqueConnection);
}

void IndicadorLinha::paintSection(QPainter *pintor, const QRect &area, int linha) const
{
    if (!area.isValid())
        return;
    QStyleOptionHeader opcao;
    initStyleOption(&opcao);
    opcao.rect = area;
    opcao.section = linha;
    opcao.orientation = Qt::Vertical;
    opcao.text.clear();
    style()->drawControl(QStyle::CE_HeaderSection, &opcao, pintor, this);
    if (!m_grade || m_grade->currentIndex().row() != linha)
        return;
    // A small triangle pointing at the row.
    const int altura = qMin(8, area.height() - 4);
    const int largura = qMax(3, qMin(altura / 2 + 1, area.width() - 4));
    const QPoint centro = area.center();
    const int esquerda = centro.x() - largura / 2;
    const QPolygon seta({QPoint(esquerda, centro.y() - altura / 2), QPoint(esquerda + largura, centro.y()),
                         QPoint(esquerda, centro.y() + altura / 2)});
    pintor->save();
    pintor->setRenderHint(QPainter::Antialiasing, false);
    pintor->setPen(palette().color(QPalette::WindowText));
    pintor->setBrush(palette().color(QPalette::WindowText));
    pintor->drawPolygon(seta);
    pintor->restore();
}

void IndicadorDeLinha(QTableView *grade)
{
    const int altura = grade->verticalHeader()->defaultSectionSize();
    auto *indicador = qobject_cast<IndicadorLinha *>(grade->verticalHeader());
    if (!indicador) {
        indicador = new IndicadorLinha(grade);
        grade->setVerticalHeader(indicador);
    }
    indicador->setDefaultSectionSize(altura);
    indicador->setFixedWidth(12);
}

int LarguraCelula(const QTableView *grade, const QFont &fonte, const QString &texto)
{
    // A cell's text keeps the focus frame's margin and one pixel a side,
    // and the grid line takes one more.
    const int margem = grade->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grade) + 1;
    return QFontMetrics(fonte).horizontalAdvance(texto) + 2 * margem + 1;
}

int LarguraCelulaLinhas(const QTableView *grade, const QFont &fonte, const QString &texto)
{
    if (texto.isEmpty())
        return 0;
    // The cell lays its text out to the fraction of a pixel, and other
    // digits than the measured ones kern a little wider.
    const int margem = grade->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grade) + 1;
    return qCeil(QFontMetricsF(fonte).horizontalAdvance(texto)) + 2 + 2 * margem + 1;
}

int LarguraValor(const QFontMetrics &fonte, const QString &texto)
{
    return qMax(fonte.horizontalAdvance(MaiorValor()), fonte.horizontalAdvance(texto));
}

QString MaiorTextoColuna(const QAbstractItemModel *modelo, int coluna, const QFont &fonte, const QString &amostra)
{
    // Numbers are widest at their ends, so only the lowest and the highest
    // are measured; other texts by their length first. A dataset's grid
    // finds the ends of a column of numbers or dates in its stored
    // columns (a date's text is of one length).
    int menor = -1, maior = -1, maisLongo = -1;
    const auto *dados = qobject_cast<const DataSetModel *>(modelo);
    if (!dados || !dados->columnExtremes(coluna, &menor, &maior)) {
        qint64 valorMenor = 0, valorMaior = 0;
        qsizetype comprimento = -1;
        for (int r = 0; r < modelo->rowCount(); ++r) {
            const QModelIndex i = modelo->index(r, coluna);
            const QVariant v = modelo->data(i, Qt::EditRole);
            const int tipo = v.typeId();
            if (!v.isNull()
                && (tipo == QMetaType::LongLong || tipo == QMetaType::Int || tipo == QMetaType::ULongLong
                    || tipo == QMetaType::UInt)) {
                const qint64 n = v.toLongLong();
                if (menor < 0 || n < valorMenor) {
                    menor = r;
                    valorMenor = n;
                }
                if (maior < 0 || n > valorMaior) {
                    maior = r;
                    valorMaior = n;
                }
                continue;
            }
            const qsizetype n = modelo->data(i).toString().size();
            if (n > comprimento) {
                comprimento = n;
                maisLongo = r;
            }
        }
    }
    const QFontMetricsF fm(fonte);
    QString maisLargo;
    qreal largura = -1;
    for (int r : {menor, maior, maisLongo}) {
        if (r < 0)
            continue;
        const QString texto = modelo->data(modelo->index(r, coluna)).toString();
        if (texto.size() <= amostra.size())
            continue;
        const qreal l = fm.horizontalAdvance(texto);
        if (l > largura) {
            largura = l;
            maisLargo = texto;
        }
    }
    return maisLargo;
}

namespace {

// Narrows the columns up to ultima (-1: all), none below what it needs,
// until they end within the room beside the row header and the vertical
// scroll bar: the named column first, then those with the most to spare;
// past that, the named column alone, below its title's width.
void CabemNaGrade(QTableView *grade, int cede, int ultima, const QList<int> &precisas)
{
    QHeaderView *titulos = grade->horizontalHeader();
    const int espaco = grade->width() - 2 * grade->frameWidth()
                       - (grade->verticalHeader()->isHidden() ? 0 : grade->verticalHeader()->width())
                       - (grade->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                              ? 0
                              : grade->verticalScrollBar()->sizeHint().width());
    const int colunas = ultima < 0 ? titulos->count() : qMin(ultima + 1, titulos->count());
    QList<int> larguras(colunas, 0);
    int excesso = -espaco;
    for (int c = 0; c < colunas; ++c)
        if (!titulos->isSectionHidden(c)) {
            larguras[c] = titulos->sectionSize(c);
            excesso += larguras[c];
        }
    if (excesso <= 0)
        return;
    const bool nomeada = cede >= 0 && cede < larguras.size() && !titulos->isSectionHidden(cede);
    if (nomeada) {
        const int cedida = qMin(excesso, larguras[cede] - precisas[cede]);
        if (cedida > 0) {
            larguras[cede] -= cedida;
            excesso -= cedida;
        }
    }
    while (excesso > 0) {
        int maisFolga = -1;
        int folga = 0;
        for (int c = 0; c < larguras.size(); ++c)
            if (!titulos->isSectionHidden(c) && larguras[c] - precisas[c] > folga) {
                folga = larguras[c] - precisas[c];
                maisFolga = c;
            }
        if (maisFolga < 0)
            break;
        --larguras[maisFolga];
        --excesso;
    }
    // Still more (sums past a billion beside the long titles of a
    // language): the named column gives up the rest, its title shortened,
    // so the amounts and the other titles stay whole in sight.
    if (excesso > 0 && nomeada)
        larguras[cede] = qMax(titulos->minimumSectionSize(), larguras[cede] - excesso);
    for (int c = 0; c < larguras.size(); ++c)
        if (!titulos->isSectionHidden(c) && larguras[c] != titulos->sectionSize(c))
            titulos->resizeSection(c, larguras[c]);
}

void AjustaColunas(QTableView *grade)
{
    grade->setProperty("krvAjustePendente", false);
    QAbstractItemModel *modelo = grade->model();
    QHeaderView *titulos = grade->horizontalHeader();
    if (!modelo)
        return;
    const int margem = titulos->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, titulos);
    const QVariantMap valores = grade->property("krvMaioresValores").toMap();
    // The widths that values past the longest entry grew, with the width
    // each column had before: it goes back when those values are gone.
    QVariantMap crescidas = grade->property("krvCrescidas").toMap();
    QList<int> precisas(titulos->count(), 0);
    for (int c = 0; c < titulos->count(); ++c) {
        if (titulos->isSectionHidden(c))
            continue;
        const QVariant fonteModelo = modelo->headerData(c, Qt::Horizontal, Qt::FontRole);
        // The header draws the title in the model's font over its own: what
        // the model's leaves unset (a bold one sets no family nor size)
        // comes from the header's.
        const QFont fonte =
            fonteModelo.isValid() ? qvariant_cast<QFont>(fonteModelo).resolve(titulos->font()) : titulos->font();
        const QString titulo = modelo->headerData(c, Qt::Horizontal).toString();
        int precisa = QFontMetrics(fonte).horizontalAdvance(titulo) + 2 * margem + 2;
        const QString chave = QString::number(c);
        const QString valor = valores.value(chave).toString();
        int precisaLinhas = 0;
        if (!valor.isEmpty()) {
            // Bold, as a grid draws a sorted or a stressed column.
            QFont negrito = grade->font();
            negrito.setBold(true);
            precisa = qMax(precisa, LarguraCelula(grade, negrito, valor));
            precisaLinhas = LarguraCelulaLinhas(grade, negrito, MaiorTextoColuna(modelo, c, negrito, valor));
        }
        const QPoint crescida = crescidas.value(chave).toPoint(); // x: before, y: grown to
        if (crescidas.contains(chave) && titulos->sectionSize(c) != crescida.y())
            crescidas.remove(chave); // set anew since
        if (precisaLinhas > qMax(precisa, titulos->sectionSize(c))) {
            // A sum or a balance past the longest entry widens it.
            const int antes = crescidas.contains(chave) ? crescida.x() : titulos->sectionSize(c);
            titulos->resizeSection(c, precisaLinhas);
            crescidas.insert(chave, QPoint(antes, precisaLinhas));
        } else if (crescidas.contains(chave) && precisaLinhas < titulos->sectionSize(c)) {
            const int largura = qMax(qMax(precisa, precisaLinhas), crescida.x());
            titulos->resizeSection(c, largura);
            if (largura == crescida.x())
                crescidas.remove(chave);
            else
                crescidas.insert(chave, QPoint(crescida.x(), largura));
        }
        precisa = qMax(precisa, precisaLinhas);
        if (titulos->sectionSize(c) < precisa)
            titulos->resizeSection(c, precisa);
        precisas[c] = precisa;
    }
    grade->setProperty("krvCrescidas", crescidas);
    const QVariant cede = grade->property("krvColunaCede");
    if (cede.isValid())
        CabemNaGrade(grade, cede.toInt(), grade->property("krvUltimaEmVista").toInt(), precisas);
}

void AgendaAjuste(QTableView *grade)
{
    if (grade->property("krvAjustePendente").toBool())
        return;
    grade->setProperty("krvAjustePendente", true);
    QTimer::singleShot(0, grade, [grade] { AjustaColunas(grade); });
}

} // namespace

void ColunaCabeValor(QTableView *grade, int coluna, const QString &maiorValor)
{
    QVariantMap valores = grade->property("krvMaioresValores").toMap();
    if (maiorValor.isEmpty())
        valores.remove(QString::number(coluna));
    else
        valores.insert(QString::number(coluna), maiorValor);
    grade->setProperty("krvMaioresValores", valores);
    QAbstractItemModel *modelo = grade->model();
    if (modelo && grade->property("krvModeloValores").value<QObject *>() != modelo) {
        // The values change with the rows: a new walk, an edit, a row added.
        grade->setProperty("krvModeloValores", QVariant::fromValue<QObject *>(modelo));
        const auto ajusta = [grade] { AgendaAjuste(grade); };
        QObject::connect(modelo, &QAbstractItemModel::modelReset, grade, ajusta);
        QObject::connect(modelo, &QAbstractItemModel::rowsInserted, grade, ajusta);
        QObject::connect(modelo, &QAbstractItemModel::dataChanged, grade, ajusta);
        QObject::connect(modelo, &QAbstractItemModel::layoutChanged, grade, ajusta);
    }
    AgendaAjuste(grade);
}

void ColunasEmVista(QTableView *grade, int cede, int ultima)
{
    grade->setProperty("krvColunaCede", cede);
    grade->setProperty("krvUltimaEmVista", ultima);
    AgendaAjuste(grade);
}

void ColunasCabemTitulos(QTableView *grade)
{
    if (QAbstractItemModel *modelo = grade->model()) {
        QObject::connect(modelo, &QAbstractItemModel::headerDataChanged, grade, [grade] { AgendaAjuste(grade); });
        QObject::connect(modelo, &QAbstractItemModel::modelReset, grade, [grade] { AgendaAjuste(grade); });
    }
    AgendaAjuste(grade);
}

void Maiusculas(QLineEdit *campo)
{
    QObject::connect(campo, &QLineEdit::textChanged, campo, [campo](const QString &t) {
        const QString m = t.toUpper();
        if (m == t)
            return;
        const int c = campo->cursorPosition();
        campo->setText(m.left(campo->maxLength()));
        campo->setCursorPosition(qMin(c, int(campo->text().size())));
    });
}

QLineEdit *CampoTexto(QWidget *pai, const char *objeto, int maximo, bool maiusculo)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(objeto));
    e->setMaxLength(maximo);
    if (maiusculo)
        Maiusculas(e);
    return e;
}

bool SaiPeloBotao(QCloseEvent *evento, QAbstractButton *sair)
{
    if (!evento->spontaneous())
        return false;
    evento->ignore();
    // The exit closes the window itself, which it cannot do from inside
    // the close being refused here.
    if (sair && sair->isEnabled())
        QMetaObject::invokeMethod(sair, &QAbstractButton::click, Qt::QueuedConnection);
    return true;
}

void FechaPopupsRestantes()
{
    QWidget *anterior = nullptr;
    while (QWidget *popup = QApplication::activePopupWidget()) {
        if (popup == anterior)
            break;  // one that refuses to close
        anterior = popup;
        popup->close();
    }
}
