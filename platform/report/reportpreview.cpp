/*
 * Shows laid-out pages in a modal dialog one page at a time, with page navigation, three zoom
 * modes, printing and saving in several formats. showModal runs a report into a
 * ReportPageCollector and hands its pages to the dialog. Navigation, zoom, resize and show all go
 * through updateView, which works out the scale and passes the current page to a ReportPageView
 * for drawing. Button and message texts come from a table chosen by the first letter of the
 * language, and save failures go to a replaceable message handler.
 */
#include "platform/report/reportpreview.h"

#include "platform/report/report.h"
#include "platform/report/reportpainter.h"
#include "platform/report/reportprinter.h"
#include "platform/desktopfiles.h"
#include "platform/savefiledialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------- texts

namespace {

// These are the rows of Texts in order, and ElementCount sizes the table, so a new element needs
// its row at the same place.
enum Element {
    FirstPage, PreviousPage, NextPage, LastPage, PageWidth, WholePage, ActualSize, Print, Save,
    Close, SaveTitle, SaveFailed, PdfFiles, TextFiles, HtmlFiles, RtfFiles, XmlFiles, XlsxFiles,
    SvgFiles, PageOf, ElementCount
};

// One row per element, a column per language: P, I, E, F, T.
const char *const Texts[ElementCount][5] = {
    {"Primeira página", "First page", "Primera página", "Première page", "Prima pagina"},
    {"Página anterior", "Previous page", "Página anterior", "Page précédente", "Pagina precedente"},
    {"Próxima página", "Next page", "Página siguiente", "Page suivante", "Pagina successiva"},
    {"Última página", "Last page", "Última página", "Dernière page", "Ultima pagina"},
    {"Largura da página", "Page width", "Ancho de página", "Largeur de la page", "Larghezza pagina"},
    {"Página inteira", "Whole page", "Página entera", "Page entière", "Pagina intera"},
    {"Tamanho real", "Actual size", "Tamaño real", "Taille réelle", "Dimensione reale"},
    {"Imprimir", "Print", "Imprimir", "Imprimer", "Stampa"},
    {"Salvar", "Save", "Guardar", "Enregistrer", "Salva"},
    {"Fechar", "Close", "Cerrar", "Fermer", "Chiudi"},
    {"Salvar Relatório", "Save Report", "Guardar Informe", "Enregistrer le Rapport", "Salva Rapporto"},
    {"Não foi possível salvar o arquivo", "The file could not be saved", "No se pudo guardar el archivo",
     "Le fichier n´a pas pu être enregistré", "Impossibile salvare il file"},
    {"Documento PDF", "PDF document", "Documento PDF", "Document PDF", "Documento PDF"},
    {"Texto", "Text", "Texto", "Texte", "Testo"},
    {"Página HTML", "HTML page", "Página HTML", "Page HTML", "Pagina HTML"},
    {"Documento RTF", "RTF document", "Documento RTF", "Document RTF", "Documento RTF"},
    {"Arquivo XML", "XML file", "Archivo XML", "Fichier XML", "File XML"},
    {"Excel", "Excel", "Excel", "Excel", "Excel"},
    {"Desenho SVG", "SVG drawing", "Dibujo SVG", "Dessin SVG", "Disegno SVG"},
    {"Página %1 / %2", "Page %1 / %2", "Página %1 / %2", "Page %1 / %2", "Pagina %1 / %2"},
};

int languageColumn(const QString &language)
{
    static const QString codes = QStringLiteral("PIEFT");
    // Only the first letter counts, upper-cased; an empty language or a letter not among the codes
    // falls back to column 0. Example: "ta" gives 'T', column 4.
    const int column = language.isEmpty() ? 0 : int(codes.indexOf(language.at(0).toUpper()));
    return column < 0 ? 0 : column;
}

std::function<void(QWidget *, const QString &)> &messageHandler()
{
    // Shared by every preview; setMessageHandler swaps it for all of them, for instance to report
    // save failures some other way.
    static std::function<void(QWidget *, const QString &)> handler =
        [](QWidget *parent, const QString &text) { QMessageBox::warning(parent, QString(), text); };
    return handler;
}

constexpr int PageGap = 12; // screen pixels around the page

} // namespace

// ---------------------------------------------------------------- page view

class ReportPageView : public QWidget
{
public:
    explicit ReportPageView(QWidget *parent) : QWidget(parent) {}

    void setPage(const ReportPage *page, qreal scale)
    {
        m_page = page;
        m_scale = scale;
        const QSizeF size = page ? page->size * scale : QSizeF();
        // The view takes the scaled paper plus a gap on each side, so the scroll area scrolls over
        // it. Example: 793.7 units wide at scale 1 gives 793 + 24 = 817 pixels. With no page it is
        // just the gaps.
        setFixedSize(QSize(int(size.width()) + 2 * PageGap, int(size.height()) + 2 * PageGap));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Dark));
        if (!m_page)
            return;
        const QRectF paper(PageGap, PageGap, m_page->size.width() * m_scale, m_page->size.height() * m_scale);
        // A translucent black copy three pixels down and right reads as a shadow under the white
        // paper.
        painter.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 80));
        painter.fillRect(paper, Qt::white);
        // ReportPainter::paint expects the origin at the paper's top-left corner.
        painter.translate(paper.topLeft());
        ReportPainter::paint(painter, *m_page, m_scale);
    }

private:
    // Points into the preview's page list, so it stays valid while that list is left unchanged.
    const ReportPage *m_page = nullptr;
    qreal m_scale = 1;
};

// ---------------------------------------------------------------- preview

ReportPreview::ReportPreview(const QList<ReportPage> &pages, const ReportDocumentInfo &info,
                             const QString &language, QWidget *parent)
    : QDialog(parent), m_pages(pages), m_info(info), m_language(language)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(info.title);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    // Makes an auto-raised tool button owned by the dialog, with its tooltip in the dialog's
    // language.
    auto button = [this](const char *name, QStyle::StandardPixmap icon, int element) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(icon));
        b->setToolTip(text(element));
        b->setAutoRaise(true);
        return b;
    };
    m_first = button("firstPage", QStyle::SP_MediaSkipBackward, FirstPage);
    m_previous = button("previousPage", QStyle::SP_MediaSeekBackward, PreviousPage);
    m_next = button("nextPage", QStyle::SP_MediaSeekForward, NextPage);
    m_last = button("lastPage", QStyle::SP_MediaSkipForward, LastPage);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("pageLabel"));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("zoom"));
    // The item order must match Zoom's values, since the combo index is cast straight to Zoom
    // below.
    m_zoomBox->addItems({text(PageWidth), text(WholePage), text(ActualSize)});
    auto *printButton = button("print", QStyle::SP_FileDialogDetailedView, Print);
    printButton->setText(text(Print));
    printButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *saveButton = button("save", QStyle::SP_DialogSaveButton, Save);
    saveButton->setText(text(Save));
    saveButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *closeButton = button("close", QStyle::SP_DialogCloseButton, Close);
    closeButton->setText(text(Close));
    closeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_first);
    bar->addWidget(m_previous);
    bar->addWidget(m_pageLabel);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    bar->addSpacing(16);
    bar->addWidget(m_zoomBox);
    bar->addStretch();
    bar->addWidget(printButton);
    bar->addWidget(saveButton);
    bar->addWidget(closeButton);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("pages"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new ReportPageView(m_scroll);
    m_scroll->setWidget(m_view);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(m_first, &QToolButton::clicked, this, &ReportPreview::firstPage);
    connect(m_previous, &QToolButton::clicked, this, &ReportPreview::previousPage);
    connect(m_next, &QToolButton::clicked, this, &ReportPreview::nextPage);
    connect(m_last, &QToolButton::clicked, this, &ReportPreview::lastPage);
    connect(printButton, &QToolButton::clicked, this, &ReportPreview::printWithDialog);
    connect(saveButton, &QToolButton::clicked, this, &ReportPreview::saveWithDialog);
    connect(closeButton, &QToolButton::clicked, this, &QDialog::accept);
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { setZoom(Zoom(index)); });

    resize(900, 700);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Called again on show and on each resize, since the fitted scales depend on the viewport's
    // size.
    updateView();
}

ReportPreview::~ReportPreview() = default;

int ReportPreview::showModal(Report &report, const QString &language, QWidget *parent)
{
    // Prepares the report if needed, runs it into a collector that keeps all pages, then blocks in
    // exec until the dialog closes; the Close button accepts it.
    if (!report.isPrepared())
        report.prepare();
    ReportPageCollector collector;
    report.run(collector);
    ReportPreview preview(collector.pages, collector.info, language, parent);
    return preview.exec();
}

void ReportPreview::setMessageHandler(std::function<void(QWidget *, const QString &)> handler)
{
    messageHandler() = std::move(handler);
}

QString ReportPreview::text(int element) const
{
    // element must be below ElementCount; the column comes from the language.
    return QString::fromUtf8(Texts[element][languageColumn(m_language)]);
}

void ReportPreview::setCurrentPage(int page)
{
    // Clamped to 1..pageCount, and to 1 with no pages. Example: on page 5 of 5, nextPage asks for
    // 6 and stays on 5.
    m_current = qBound(1, page, qMax(1, pageCount()));
    updateView();
    // A newly chosen page is shown from its top.
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportPreview::firstPage() { setCurrentPage(1); }
void ReportPreview::previousPage() { setCurrentPage(m_current - 1); }
void ReportPreview::nextPage() { setCurrentPage(m_current + 1); }
void ReportPreview::lastPage() { setCurrentPage(pageCount()); }

void ReportPreview::setZoom(Zoom zoom)
{
    m_zoom = zoom;
    // Guarded so a call coming from the combo box's own signal doesn't set it again, while a call
    // from code keeps the box in step.
    if (m_zoomBox->currentIndex() != int(zoom))
        m_zoomBox->setCurrentIndex(int(zoom));
    updateView();
}

qreal ReportPreview::scale() const
{
    // With no page size in the info a fixed default size is used, so the ratios below never divide
    // by zero.
    const QSizeF page = m_info.pageSize.isEmpty() ? QSizeF(793.7, 1122.5) : m_info.pageSize;
    // The gaps the page view puts around the paper are taken off the room available.
    const QSize room = m_scroll->maximumViewportSize() - QSize(2 * PageGap, 2 * PageGap);
    // Page width leaves room for the vertical scroll bar it will need.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    switch (m_zoom) {
    case Zoom::PageWidth:
        // Example: 800 pixels of room less a 16-pixel scroll bar over a 793.7-unit page gives 784
        // / 793.7 ≈ 0.99. Both fitted modes stop at 0.1 so a tiny window still draws.
        return qMax<qreal>(0.1, (room.width() - scrollBar) / page.width());
    case Zoom::WholePage:
        // The smaller ratio makes both width and height fit.
        return qMax<qreal>(0.1, qMin(room.width() / page.width(), room.height() / page.height()));
    case Zoom::Actual:
        break;
    }
    // Actual size maps a report unit to screen pixels at the screen's logical dpi: at 144 dpi the
    // scale is 1.5.
    return logicalDpiX() / 96.0;
}

void ReportPreview::updateView()
{
    // m_current counts from 1.
    const ReportPage *page = m_pages.isEmpty() ? nullptr : &m_pages[m_current - 1];
    m_view->setPage(page, scale());
    // With no pages the label shows 0 as the current page.
    m_pageLabel->setText(text(PageOf).arg(m_pages.isEmpty() ? 0 : m_current).arg(pageCount()));
    m_first->setEnabled(m_current > 1);
    m_previous->setEnabled(m_current > 1);
    // The forward buttons are off on the last page, the back buttons on page 1.
    m_next->setEnabled(m_current < pageCount());
    m_last->setEnabled(m_current < pageCount());
}

void ReportPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    updateView();
}

void ReportPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    updateView();
}

bool ReportPreview::saveAs(const QString &path, ReportFormat format)
{
    // m_error is cleared first so a message from an earlier attempt is never shown again;
    // ReportExport::save fills it on failure.
    m_error.clear();
    return ReportExport::save(m_pages, m_info, format, path, &m_error);
}

bool ReportPreview::print(QPrinter &printer)
{
    m_error.clear();
    if (ReportPrinter::print(m_pages, m_info, printer))
        return true;
    // ReportPrinter::print gives only success or failure, so the message is fixed.
    m_error = QStringLiteral("Cannot print");
    return false;
}

void ReportPreview::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_info.title);
    QPrintDialog dialog(&printer, this);
    // The range is at least 1..1, so an empty report still gives a valid range.
    dialog.setMinMax(1, qMax(1, pageCount()));
    if (dialog.exec() == QDialog::Accepted)
        print(printer);
}

void ReportPreview::saveWithDialog()
{
    // The list order is the filter order in the dialog and the order formatOf relies on.
    const QList<std::pair<ReportFormat, int>> names = {
        {ReportFormat::Pdf, PdfFiles}, {ReportFormat::Text, TextFiles}, {ReportFormat::Html, HtmlFiles},
        {ReportFormat::Rtf, RtfFiles}, {ReportFormat::Xml, XmlFiles}, {ReportFormat::Xlsx, XlsxFiles},
        {ReportFormat::Svg, SvgFiles}};
    QStringList filters;
    for (const auto &[format, element] : names)
        filters.append(QStringLiteral("%1 (*.%2)").arg(text(element), ReportExport::suffix(format)));
    const auto formatOf = [&](const QString &filter) {
        // Looks the filter up by position; a filter not in the list gives index -1, clamped to 0,
        // the first format.
        return names[qMax(0, int(filters.indexOf(filter)))].first;
    };
    // A name typed without the suffix of a report type gets the chosen
    // type's; the dialog asks about the files that name writes.
    const auto target = [&](const QString &chosen, const QString &filter) {
        return ReportExport::target(chosen, formatOf(filter));
    };
    SaveFileDialog dialog(this, text(SaveTitle), DesktopFiles::saveFolder(), filters.join(QStringLiteral(";;")),
                          [&](const QString &chosen, const QString &filter) {
                              const auto [path, format] = target(chosen, filter);
                              // The dialog asks this for the files a name would write, given this
                              // preview's page count.
                              return ReportExport::filesWritten(format, path, pageCount());
                          });
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    const QString chosen = dialog.run();
    // With no name chosen nothing is saved.
    if (chosen.isEmpty())
        return;
    // The name and filter become a path and format the same way the dialog's question saw them.
    const auto [path, format] = target(chosen, dialog.selectedNameFilter());
    // On failure the fixed text and the exporter's own message go to the message handler on two
    // lines.
    if (!saveAs(path, format))
        messageHandler()(this, text(SaveFailed) + QStringLiteral("\n") + m_error);
}
