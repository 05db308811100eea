#pragma once

#include <QChar>
#include <QPalette>
#include <QWidget>

#include "restore/pellumtexts.h"

#include <functional>
#include <optional>

class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// How long the restore waits; the program uses the defaults, tests shorten them.
struct PellumTiming
{
    int closeAttempts = 21;     // close requests to a running krv at most
    int closeIntervalMs = 1000; // wait after each request
    int lockWaitMs = 5000;      // how long krv's engine may take to let go of the file
};

// Pellum's one window: the source and destination of the database file to
// restore, the restore button and the exit button.
class TfrmRestauraBackup : public QWidget
{
    Q_OBJECT

public:
    // language: "P", "I", "E", "F" or "T"; the program passes the system's
    // default language.
    explicit TfrmRestauraBackup(QChar language, QWidget *parent = nullptr);

    QChar language() const { return m_language; }
    void setTiming(const PellumTiming &timing) { m_timing = timing; }

    // Runs the open dialog and returns true when the user confirmed it.
    // Tests replace it to choose a file or cancel without a dialog.
    using DialogRunner = std::function<bool(QFileDialog *dialog)>;
    void setDialogRunner(DialogRunner runner) { m_runDialog = std::move(runner); }

    // The title of krv's window that pellum asks to close.
    static QString krvTitle() { return QStringLiteral("KRV"); }

    QGroupBox *gb_SelecaoArquivoOrigem;
    QLineEdit *edt_LocalOrigem;
    QToolButton *sbt_EscolheLocalOrigem;
    QGroupBox *gb_SelecaoArquivoDestino;
    QLineEdit *edt_LocalDestino;
    QToolButton *sbt_EscolheLocalDestino;
    QPushButton *sbt_RestauraBackup;
    QLabel *lbl_Atencao1;
    QLabel *lbl_Atencao2;
    QLabel *lbl_Atencao3;
    QPushButton *sbt_RestauraBackupSair;
    QFileDialog *OpdRestauraBackup;

public slots:
    void sbt_EscolheLocalOrigemClick();
    void sbt_EscolheLocalDestinoClick();
    void sbt_RestauraBackupClick();
    void sbt_RestauraBackupSairClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTexts();
    // The file the user chose; nothing when the dialog was cancelled.
    std::optional<QString> chooseFile();
    void message(PellumText element);
    void waitFor(int milliseconds);

    QChar m_language;
    PellumTiming m_timing;
    DialogRunner m_runDialog;
    QString m_dialogFileName;
    QPalette m_editPalette;
};
