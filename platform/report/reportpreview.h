#pragma once

#include "platform/report/reportexport.h"
#include "platform/report/reportpage.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;
class QToolButton;
class Report;
class ReportPageView;

// The modal preview of a laid-out report: opens maximised, zoomed to the
// page width, pages one at a time; prints through the print dialog and
// saves in every format of ReportExport.
class ReportPreview : public QDialog
{
    Q_OBJECT

public:
    enum class Zoom { PageWidth, WholePage, Actual };

    // language: "P", "I", "E", "F" or "T" (the preview's own captions).
    ReportPreview(const QList<ReportPage> &pages, const ReportDocumentInfo &info,
                  const QString &language, QWidget *parent = nullptr);
    ~ReportPreview() override;

    // Prepares the report when it has not been, lays it out again for the
    // display and shows the preview modally, maximised.
    static int showModal(Report &report, const QString &language, QWidget *parent = nullptr);

    // How the preview tells the user that a save failed; by default a
    // warning box. The program routes it through its own message box.
    static void setMessageHandler(std::function<void(QWidget *parent, const QString &text)> handler);

    int pageCount() const { return int(m_pages.size()); }
    int currentPage() const { return m_current; } // from 1
    void setCurrentPage(int page);
    Zoom zoom() const { return m_zoom; }
    void setZoom(Zoom zoom);
    qreal scale() const; // screen pixels per report unit
    const QList<ReportPage> &pages() const { return m_pages; }

    // The pages into a file; false and errorString() when it failed.
    bool saveAs(const QString &path, ReportFormat format);
    // The pages (the printer's page range, all when none) on the printer.
    bool print(QPrinter &printer);
    QString errorString() const { return m_error; }

public slots:
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();
    void printWithDialog();
    void saveWithDialog();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString text(int element) const;
    void updateView();

    QList<ReportPage> m_pages;
    ReportDocumentInfo m_info;
    QString m_language;
    int m_current = 1;
    Zoom m_zoom = Zoom::PageWidth;
    QString m_error;

    QScrollArea *m_scroll = nullptr;
    ReportPageView *m_view = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QToolButton *m_first = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QToolButton *m_last = nullptr;
};
