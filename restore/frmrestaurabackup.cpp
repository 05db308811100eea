/*
 * Builds and runs pellum's restore window: the constructor makes the widgets, lays them out,
 * connects the four buttons and sets their texts in the chosen language. The two browse buttons
 * share one file dialog through chooseFile, which remembers the last confirmed name. The restore
 * button walks a fixed sequence of path checks, a header check of the source, closing krv's window
 * and then the copy, and reports each outcome through message. Waits during the restore go through
 * waitFor, so the window keeps painting but takes no input.
 */
#include "restore/frmrestaurabackup.h"

#include "restore/databasefile.h"
#include "restore/pellummessage.h"
#include "restore/restorechecks.h"
#include "restore/safecopy.h"
#include "restore/windowcloser.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The colour of the path field being typed in.
const QColor TypingColour(255, 255, 206);

QLabel *warningLabel(const char *name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Maps a failed path check to its message. Ok and InvalidDestination both fall to
// InvalidDestination, and the one caller reaches this only after ruling out Ok.
PellumText messageFor(RestoreCheck check)
{
    switch (check) {
    case RestoreCheck::InvalidOrigin: return PellumText::InvalidOrigin;
    case RestoreCheck::SourceNotFound: return PellumText::SourceNotFound;
    case RestoreCheck::SameAsDestination: return PellumText::SameAsDestination;
    case RestoreCheck::InvalidDestination:
    case RestoreCheck::Ok: break;
    }
    return PellumText::InvalidDestination;
}

} // namespace

// The dialog's starting name is the bare file name, so the first browse proposes
// MOVIMENTOCAIXA.FDB before any choice has been made.
TfrmRestauraBackup::TfrmRestauraBackup(QChar language, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_language(language),
      m_dialogFileName(QString::fromLatin1(DatabaseFileName))
{
    setObjectName(QStringLiteral("frmRestauraBackup"));

    gb_SelecaoArquivoOrigem = new QGroupBox(this);
    gb_SelecaoArquivoOrigem->setObjectName(QStringLiteral("gb_SelecaoArquivoOrigem"));
    edt_LocalOrigem = new QLineEdit(gb_SelecaoArquivoOrigem);
    edt_LocalOrigem->setObjectName(QStringLiteral("edt_LocalOrigem"));
    sbt_EscolheLocalOrigem = new QToolButton(gb_SelecaoArquivoOrigem);
    sbt_EscolheLocalOrigem->setObjectName(QStringLiteral("sbt_EscolheLocalOrigem"));

    gb_SelecaoArquivoDestino = new QGroupBox(this);
    gb_SelecaoArquivoDestino->setObjectName(QStringLiteral("gb_SelecaoArquivoDestino"));
    edt_LocalDestino = new QLineEdit(gb_SelecaoArquivoDestino);
    edt_LocalDestino->setObjectName(QStringLiteral("edt_LocalDestino"));
    sbt_EscolheLocalDestino = new QToolButton(gb_SelecaoArquivoDestino);
    sbt_EscolheLocalDestino->setObjectName(QStringLiteral("sbt_EscolheLocalDestino"));

    const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    for (QToolButton *browse : {sbt_EscolheLocalOrigem, sbt_EscolheLocalDestino}) {
        browse->setIcon(folderIcon);
        browse->setAutoRaise(true);
    }

    sbt_RestauraBackup = new QPushButton(this);
    sbt_RestauraBackup->setObjectName(QStringLiteral("sbt_RestauraBackup"));
    sbt_RestauraBackupSair = new QPushButton(this);
    sbt_RestauraBackupSair->setObjectName(QStringLiteral("sbt_RestauraBackupSair"));
    lbl_Atencao1 = warningLabel("lbl_Atencao1", this);
    QFont bold = lbl_Atencao1->font();
    bold.setBold(true);
    lbl_Atencao1->setFont(bold);
    lbl_Atencao2 = warningLabel("lbl_Atencao2", this);
    lbl_Atencao3 = warningLabel("lbl_Atencao3", this);

    OpdRestauraBackup = new QFileDialog(this);
    OpdRestauraBackup->setObjectName(QStringLiteral("OpdRestauraBackup"));
    OpdRestauraBackup->setWindowTitle(QStringLiteral("Restaura Backup"));
    OpdRestauraBackup->setNameFilter(QStringLiteral("Arquivos FDB (*.FDB)"));
    OpdRestauraBackup->setFileMode(QFileDialog::AnyFile);
    OpdRestauraBackup->setAcceptMode(QFileDialog::AcceptOpen);
    OpdRestauraBackup->setOption(QFileDialog::DontUseNativeDialog);
    // The default runner shows the dialog modally and counts only Accepted as a choice;
    // setDialogRunner swaps it out, and chooseFile always goes through m_runDialog.
    m_runDialog = [](QFileDialog *dialog) { return dialog->exec() == QDialog::Accepted; };

    auto *sourceRow = new QHBoxLayout(gb_SelecaoArquivoOrigem);
    sourceRow->addWidget(edt_LocalOrigem);
    sourceRow->addWidget(sbt_EscolheLocalOrigem);
    auto *destinationRow = new QHBoxLayout(gb_SelecaoArquivoDestino);
    destinationRow->addWidget(edt_LocalDestino);
    destinationRow->addWidget(sbt_EscolheLocalDestino);
    auto *warnings = new QVBoxLayout;
    warnings->setSpacing(0);
    warnings->addWidget(lbl_Atencao1);
    warnings->addWidget(lbl_Atencao2);
    warnings->addWidget(lbl_Atencao3);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(sbt_RestauraBackup, 0, Qt::AlignVCenter);
    // The warnings column takes stretch 1, so extra width goes to the labels and the two buttons
    // keep their size.
    bottom->addLayout(warnings, 1);
    bottom->addWidget(sbt_RestauraBackupSair, 0, Qt::AlignVCenter);
    auto *column = new QVBoxLayout(this);
    column->addWidget(gb_SelecaoArquivoOrigem);
    column->addWidget(gb_SelecaoArquivoDestino);
    column->addLayout(bottom);

    // Taken before any focus change, so this is the untinted palette; both edits get this same
    // palette back on focus out.
    m_editPalette = edt_LocalOrigem->palette();
    edt_LocalOrigem->installEventFilter(this);
    edt_LocalDestino->installEventFilter(this);

    connect(sbt_EscolheLocalOrigem, &QToolButton::clicked, this,
            &TfrmRestauraBackup::sbt_EscolheLocalOrigemClick);
    connect(sbt_EscolheLocalDestino, &QToolButton::clicked, this,
            &TfrmRestauraBackup::sbt_EscolheLocalDestinoClick);
    connect(sbt_RestauraBackup, &QPushButton::clicked, this,
            &TfrmRestauraBackup::sbt_RestauraBackupClick);
    connect(sbt_RestauraBackupSair, &QPushButton::clicked, this,
            &TfrmRestauraBackup::sbt_RestauraBackupSairClick);

    setTexts();
    resize(575, 184);
    // The geometry after resize(575, 184) is centred on the primary screen's available area; with
    // no primary screen the window keeps its default place.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = geometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void TfrmRestauraBackup::setTexts()
{
    const auto text = [this](PellumText element) { return pellumText(element, m_language); };
    setWindowTitle(text(PellumText::Caption));
    gb_SelecaoArquivoOrigem->setTitle(text(PellumText::SourceGroup));
    edt_LocalOrigem->setToolTip(text(PellumText::SourceHint));
    sbt_EscolheLocalOrigem->setToolTip(text(PellumText::SourceBrowseHint));
    gb_SelecaoArquivoDestino->setTitle(text(PellumText::DestinationGroup));
    edt_LocalDestino->setToolTip(text(PellumText::DestinationHint));
    sbt_EscolheLocalDestino->setToolTip(text(PellumText::DestinationBrowseHint));
    sbt_RestauraBackup->setText(text(PellumText::RestoreButton));
    sbt_RestauraBackup->setToolTip(text(PellumText::RestoreHint));
    sbt_RestauraBackupSair->setText(text(PellumText::ExitButton));
    sbt_RestauraBackupSair->setToolTip(text(PellumText::ExitHint));
    lbl_Atencao1->setText(text(PellumText::Warning1));
    lbl_Atencao2->setText(text(PellumText::Warning2));
    lbl_Atencao3->setText(text(PellumText::Warning3));
}

bool TfrmRestauraBackup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edt_LocalOrigem || watched == edt_LocalDestino) {
        auto *edit = static_cast<QLineEdit *>(watched);
        // Entering either edit tints its base colour with TypingColour on a copy of the saved
        // palette, which leaves the saved one untouched.
        if (event->type() == QEvent::FocusIn) {
            QPalette typing = m_editPalette;
            typing.setColor(QPalette::Base, TypingColour);
            edit->setPalette(typing);
        } else if (event->type() == QEvent::FocusOut) {
            edit->setPalette(m_editPalette);
        }
    }
    // Focus events are only watched, never consumed: the base implementation lets them through, so
    // the edit still gains focus and shows its cursor.
    return QWidget::eventFilter(watched, event);
}

std::optional<QString> TfrmRestauraBackup::chooseFile()
{
    // The dialog opens on the last name chosen with either button. Cancel,
    // Esc or the title bar's close choose nothing: the destination is the
    // book the restore overwrites, so only a confirmed choice may change it.
    OpdRestauraBackup->selectFile(m_dialogFileName);
    if (!m_runDialog(OpdRestauraBackup))
        return std::nullopt;
    // Even after acceptance the list may be empty, which counts as a cancel and leaves
    // m_dialogFileName as it was.
    const QStringList chosen = OpdRestauraBackup->selectedFiles();
    if (chosen.isEmpty())
        return std::nullopt;
    // Shared by both buttons: after a source is chosen, the dialog opens on it when the
    // destination is browsed next.
    m_dialogFileName = chosen.first();
    return m_dialogFileName;
}

void TfrmRestauraBackup::sbt_EscolheLocalOrigemClick()
{
    const std::optional<QString> chosen = chooseFile();
    if (!chosen)
        return;
    edt_LocalOrigem->setText(*chosen);
    // An empty or blank destination is filled with the application folder joined by '/' to
    // MOVIMENTOCAIXA.FDB; a destination that is already typed is kept.
    if (edt_LocalDestino->text().trimmed().isEmpty()) {
        edt_LocalDestino->setText(QCoreApplication::applicationDirPath() + QLatin1Char('/')
                                  + QString::fromLatin1(DatabaseFileName));
    }
    // Entered as Tab enters it: the first key replaces the proposed path.
    edt_LocalDestino->setFocus(Qt::TabFocusReason);
    edt_LocalDestino->selectAll();
}

void TfrmRestauraBackup::sbt_EscolheLocalDestinoClick()
{
    if (const std::optional<QString> chosen = chooseFile())
        edt_LocalDestino->setText(*chosen);
}

void TfrmRestauraBackup::sbt_RestauraBackupClick()
{
    // Trimmed here for the header check and the copy; checkRestorePaths trims again on its own.
    const QString source = edt_LocalOrigem->text().trimmed();
    const QString destination = edt_LocalDestino->text().trimmed();
    const RestoreCheck check = checkRestorePaths(source, destination);
    if (check != RestoreCheck::Ok) {
        // Each failed path check ends the click at once, before krv or any file has been touched.
        message(messageFor(check));
        return;
    }
    // A source that is no database is refused before krv is asked to close.
    if (DatabaseFile::check(source) != DatabaseFileCheck::Ok) {
        message(PellumText::CopyFailed);
        return;
    }

    // Every wait of the closer and of the copy runs through waitFor, so the window repaints and
    // drops clicks and keys meanwhile.
    const auto wait = [this](int milliseconds) { waitFor(milliseconds); };
    const WindowCloser krv(krvTitle());
    if (krv.windowExists()) {
        message(PellumText::KrvClosing);
        // closeWindows gets the attempt count and the interval from m_timing, which default to 21
        // and 1000 ms.
        if (!krv.closeWindows(m_timing.closeAttempts, m_timing.closeIntervalMs, wait)) {
            // While this message is shown the user can close krv by hand.
            message(PellumText::KrvNotClosed);
            // Checked again after the user dismisses the message, so a krv closed by hand lets the
            // restore go on.
            if (krv.windowExists()) {
                message(PellumText::CopyFailed);
                return;
            }
        }
    }

    // A database file that is still open is never copied over: the copy
    // then ends as not done, and the user can try again.
    const RestoreCopyResult result =
        restoreDatabaseFile(source, destination, m_timing.lockWaitMs, wait);
    // Any result other than Done shows the same CopyFailed message, whatever its cause.
    message(result == RestoreCopyResult::Done ? PellumText::CopyDone : PellumText::CopyFailed);
}

void TfrmRestauraBackup::sbt_RestauraBackupSairClick()
{
    close();
}

void TfrmRestauraBackup::message(PellumText element)
{
    // The text is looked up in the window's language at the moment it is shown, and the message is
    // parented to this window.
    pellumMessage(this, pellumText(element, m_language));
}

void TfrmRestauraBackup::waitFor(int milliseconds)
{
    // The window keeps painting while it waits, but takes no clicks or keys.
    QEventLoop loop;
    // The single shot's quit ends exec after the given time, and exec blocks this call until then.
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
