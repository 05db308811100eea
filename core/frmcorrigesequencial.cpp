/*
 * Runs the sequential correction as a modal dialog. On its first show it proposes a support value
 * built from the stored sequence parameter and the largest sequential found. The Correct button
 * passes the typed value to CorrigeSequencial::Executa, whose progress callback drives the bar,
 * and the outcome's situacao picks the message shown. A refused or unreadable value sends focus
 * back to the field. The global frmCorrigeSequencial points at the live instance from construction
 * to destruction, and every exit restores the main window's image before the dialog closes as
 * accepted.
 */
#include "core/frmcorrigesequencial.h"

#include "core/aplicatextos.h"
#include "core/caixamensagem.h"
#include "core/coredicao.h"
#include "core/corrigesequencial.h"
#include "core/corrigesequencialtexts.h"
#include "core/dmprincipal.h"
#include "core/janelaprincipal.h"
#include "core/parametros.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>

// Set by the constructor and cleared by the destructor only while it still points at that
// instance, so an older dialog being destroyed never clears a newer one.
TfrmCorrigeSequencial *frmCorrigeSequencial = nullptr;

namespace T = CorrigeSequencialTexts;

namespace {

// Every message of this dialog goes through one information box, under the tool's message title.
void avisa(const QString &texto)
{
    CaixaMensagem(QString::fromUtf8(T::TituloMensagem), texto, TipoInformacao, 0, 0);
}

} // namespace

TfrmCorrigeSequencial::TfrmCorrigeSequencial(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    frmCorrigeSequencial = this;
    setObjectName(QStringLiteral("frmCorrigeSequencial"));
    setWindowTitle(TituloTela(QString::fromUtf8(T::Titulo)));
    lbl_SequencialApoio = new QLabel(QString::fromUtf8(T::SequencialApoio), this);
    lbl_SequencialApoio->setObjectName(QStringLiteral("lbl_SequencialApoio"));
    edt_SequencialApoio = new QLineEdit(this);
    edt_SequencialApoio->setObjectName(QStringLiteral("edt_SequencialApoio"));
    edt_SequencialApoio->setToolTip(QString::fromUtf8(T::DicaSequencialApoio));
    // Digits only, at most ten, which always fits in a qint64. An empty text is still acceptable
    // to the validator, so the click handler checks the conversion again.
    edt_SequencialApoio->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), edt_SequencialApoio));
    // Focus changes on the field recolour it through eventFilter.
    edt_SequencialApoio->installEventFilter(this);
    sbt_CorrigeSequencial = new QPushButton(QString::fromUtf8(T::Corrigir), this);
    sbt_CorrigeSequencial->setObjectName(QStringLiteral("sbt_CorrigeSequencial"));
    sbt_CorrigeSequencial->setToolTip(QString::fromUtf8(T::DicaCorrigir));
    sbt_CorrigeSequencial->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    // Not auto-default, so Enter in the field only finishes editing and does not also press a
    // button.
    sbt_CorrigeSequencial->setAutoDefault(false);
    sbt_CorrigeSequencialSair = new QPushButton(QString::fromUtf8(T::Sair), this);
    sbt_CorrigeSequencialSair->setObjectName(QStringLiteral("sbt_CorrigeSequencialSair"));
    sbt_CorrigeSequencialSair->setToolTip(QString::fromUtf8(T::DicaSair));
    sbt_CorrigeSequencialSair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    sbt_CorrigeSequencialSair->setAutoDefault(false);
    gg_CorrigeSequencial = new QProgressBar(this);
    gg_CorrigeSequencial->setObjectName(QStringLiteral("gg_CorrigeSequencial"));
    // The range is only a starting point; the progress callback replaces the maximum with the
    // run's total.
    gg_CorrigeSequencial->setRange(0, 100);
    gg_CorrigeSequencial->setValue(0);

    auto *g = new QGridLayout(this);
    g->addWidget(lbl_SequencialApoio, 0, 0);
    g->addWidget(edt_SequencialApoio, 0, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(sbt_CorrigeSequencial);
    botoes->addStretch();
    botoes->addWidget(sbt_CorrigeSequencialSair);
    g->addLayout(botoes, 1, 0, 1, 2);
    g->addWidget(gg_CorrigeSequencial, 2, 0, 1, 2);
    setMinimumWidth(420);

    connect(sbt_CorrigeSequencial, &QPushButton::clicked, this, &TfrmCorrigeSequencial::sbt_CorrigeSequencialClick);
    connect(sbt_CorrigeSequencialSair, &QPushButton::clicked, this,
            &TfrmCorrigeSequencial::sbt_CorrigeSequencialSairClick);
    // Finishing or leaving the field refreshes BaseSequencial from the database.
    connect(edt_SequencialApoio, &QLineEdit::editingFinished, this, &TfrmCorrigeSequencial::PesquisaSequencial);
}

TfrmCorrigeSequencial::~TfrmCorrigeSequencial()
{
    if (frmCorrigeSequencial == this)
        frmCorrigeSequencial = nullptr;
}

void TfrmCorrigeSequencial::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // m_mostrada is set inside FormShow, so showing the dialog again keeps what the user typed
    // instead of proposing a new value.
    if (!m_mostrada)
        FormShow();
}

bool TfrmCorrigeSequencial::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == edt_SequencialApoio) {
        if (evento->type() == QEvent::FocusIn)
            MudaCorEdit(edt_SequencialApoio);
        else if (evento->type() == QEvent::FocusOut)
            VoltaCorEdit(edt_SequencialApoio);
    }
    // Always passes the event on, so the field still gets its focus handling after the
    // recolouring.
    return QDialog::eventFilter(objeto, evento);
}

void TfrmCorrigeSequencial::FormShow()
{
    m_mostrada = true;
    // Paired with MostraImagemPrincipal(true) when the dialog is left.
    MostraImagemPrincipal(false);
    Parametros p;
    p.recarrega();
    qint64 maior = 0;
    QString erro;
    // When the query fails, maior stays 0 and that 0 is what goes to PropoeApoio.
    CorrigeSequencial::MaiorSequencial(dmPrincipal, maior, erro);
    edt_SequencialApoio->setText(QString::number(CorrigeSequencial::PropoeApoio(p.seqMovimento(), maior)));
}

void TfrmCorrigeSequencial::PesquisaSequencial()
{
    QString erro;
    // A failed search resets the base to 0; the error text is not shown.
    if (!CorrigeSequencial::PesquisaSequencial(dmPrincipal, BaseSequencial, erro))
        BaseSequencial = 0;
}

void TfrmCorrigeSequencial::sbt_CorrigeSequencialClick()
{
    // Refreshes BaseSequencial before the run, as happens when editing finishes.
    PesquisaSequencial();
    bool ok = false;
    const qint64 apoio = edt_SequencialApoio->text().toLongLong(&ok);
    qint64 maior = 0;
    QString erro;
    // An empty field fails toLongLong and leaves ok false. The message then quotes the largest
    // sequential found.
    if (!ok) {
        CorrigeSequencial::MaiorSequencial(dmPrincipal, maior, erro);
        avisa(QString::fromUtf8(T::ApoioRecusado) + QString::number(maior));
        PassaParaCampo(edt_SequencialApoio);
        return;
    }
    // Executa returns only when the run is over, so the wait cursor covers the whole run and is
    // restored right after.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const CorrigeSequencial::Resultado r = CorrigeSequencial::Executa(dmPrincipal, apoio, [this](int feitos, int total) {
        // qMax keeps the maximum at 1 or more. A total of 0 would make a 0..0 range, which Qt
        // draws as a busy indicator; with 1, feitos 0 shows an empty bar.
        gg_CorrigeSequencial->setMaximum(qMax(total, 1));
        gg_CorrigeSequencial->setValue(feitos);
    });
    QApplication::restoreOverrideCursor();
    using R = CorrigeSequencial::Resultado;
    switch (r.situacao) {
    case R::SemCorrecao:
        // Nothing needed correcting: the bar is filled for the message and then emptied after the
        // switch.
        gg_CorrigeSequencial->setValue(gg_CorrigeSequencial->maximum());
        avisa(QString::fromUtf8(T::SemCorrecao) + QString::number(r.seqMovimento));
        break;
    case R::Corrigido:
        // BaseSequencial takes the sequential returned by the run, without another search.
        BaseSequencial = r.seqMovimento;
        // '\r' puts the current sequential on its own line in the message box.
        avisa(QString::fromUtf8(T::Concluida) + QString::number(r.corrigidos) + QLatin1Char('\r')
              + QString::fromUtf8(T::SequencialAtual) + QString::number(r.seqMovimento));
        break;
    case R::ApoioRecusado:
        // Here the minimum comes from Executa's result, unlike the unreadable-field case, which
        // queries the largest sequential itself.
        avisa(QString::fromUtf8(T::ApoioRecusado) + QString::number(r.minimoApoio));
        PassaParaCampo(edt_SequencialApoio);
        break;
    case R::Falhou:
        avisa(QString::fromUtf8(T::Falhou) + r.erro);
        break;
    }
    // Every outcome ends with an empty bar, so the bar shows progress only during a run.
    gg_CorrigeSequencial->setValue(0);
}

void TfrmCorrigeSequencial::sbt_CorrigeSequencialSairClick()
{
    MostraImagemPrincipal(true);
    // The dialog closes as Accepted even when left with Esc, because reject() is routed here.
    done(QDialog::Accepted);
}

void TfrmCorrigeSequencial::reject()
{
    // Esc calls reject. Sending it through the Sair handler restores the main image on every way
    // out.
    sbt_CorrigeSequencialSairClick();
}
