/*
 * Shows a choice box for the period query window that deletes either the entry under the listing's
 * cursor or every listed entry, after a yes/no question, and then reruns the query window's
 * listing. The constructor builds and centres the widgets. FormShow fills in the texts in the
 * window's language and shifts the layout for some languages. The delete click does the work
 * through AcoesPeriodo and the shared data module dmPrincipal, then closes with Accepted. Esc on a
 * radio and the title bar's close both go through the exit button, because reject() does nothing.
 */
#include "periodquery/frmmovimentoexcluiperiodo.h"

#include "core/aplicatextos.h"
#include "core/componentesjanela.h"
#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/fontejanela.h"
#include "core/globals.h"
#include "core/idioma.h"
#include "periodquery/acoesperiodo.h"
#include "periodquery/acoesperiodotexts.h"
#include "periodquery/consultaperiodotexts.h"
#include "periodquery/editorperiodo.h"
#include "periodquery/frmmovimentoconsultaperiodo.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

// Held by a QPointer, so it reads null once the dialog is destroyed; the destructor clears it as
// well.
QPointer<TfrmMovimentoExcluiPeriodo> frmMovimentoExcluiPeriodo;

using ConsultaPeriodoTexts::idiomaDaJanela;
using ConsultaPeriodoTexts::quebrasDeLinha;

namespace {

// Picks the version of a text for the language the window is in.
QString t(const TextoIdiomas &texto)
{
    return EditorPeriodo::Texto(texto, idiomaDaJanela());
}

// Every button sits on the same row (y 78) at 48 by 54, with the icon above its label; x is the
// only value that differs per button.
QToolButton *botao(QWidget *pai, const char *nome, int x, QStyle::StandardPixmap icone)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setGeometry(x, 78, 48, 54);
    QFont f(FamiliaJanelas());
    f.setPixelSize(10);
    b->setFont(f);
    b->setIcon(pai->style()->standardIcon(icone));
    b->setIconSize(QSize(24, 24));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    return b;
}

} // namespace

// The query window is the parent, so the dialog stays over it, and WA_DeleteOnClose frees it when
// it closes. It is centred on the query window's own parent: a 338 by 141 box over a window
// centred at (500, 400) gets its top left at (332, 330). With no such parent it keeps Qt's default
// place.
TfrmMovimentoExcluiPeriodo::TfrmMovimentoExcluiPeriodo(TfrmMovimentoConsultaPeriodo *janela)
    : QDialog(janela), m_janela(janela)
{
    frmMovimentoExcluiPeriodo = this;
    setObjectName(QStringLiteral("frmMovimentoExcluiPeriodo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    QFont f(FamiliaJanelas());
    f.setPixelSize(11);
    f.setBold(true);
    setFont(f);
    setFixedSize(338, 141);

    rb_RegistroAtual = new QRadioButton(this);
    rb_RegistroAtual->setObjectName(QStringLiteral("rb_RegistroAtual"));
    rb_RegistroAtual->setGeometry(12, 14, 300, 20);
    rb_RegistrosDoPeriodo = new QRadioButton(this);
    rb_RegistrosDoPeriodo->setObjectName(QStringLiteral("rb_RegistrosDoPeriodo"));
    rb_RegistrosDoPeriodo->setGeometry(12, 42, 316, 20);
    sbt_MovimentoExcluir = botao(this, "sbt_MovimentoExcluir", 104, QStyle::SP_TrashIcon);
    sbt_PeriodoImpressaoSair = botao(this, "sbt_PeriodoImpressaoSair", 188, QStyle::SP_DialogCloseButton);
    // Esc on a radio is caught in eventFilter, since the empty reject() would otherwise ignore it.
    rb_RegistroAtual->installEventFilter(this);
    rb_RegistrosDoPeriodo->installEventFilter(this);
    connect(sbt_MovimentoExcluir, &QToolButton::clicked, this, &TfrmMovimentoExcluiPeriodo::sbt_MovimentoExcluirClick);
    connect(sbt_PeriodoImpressaoSair, &QToolButton::clicked, this,
            &TfrmMovimentoExcluiPeriodo::sbt_PeriodoImpressaoSairClick);
    if (QWidget *principal = janela ? janela->parentWidget() : nullptr)
        move(principal->geometry().center() - rect().center());
}

// Clears the global only while it still names this dialog, so a newer dialog's pointer is left as
// is.
TfrmMovimentoExcluiPeriodo::~TfrmMovimentoExcluiPeriodo()
{
    if (frmMovimentoExcluiPeriodo == this)
        frmMovimentoExcluiPeriodo = nullptr;
}

void TfrmMovimentoExcluiPeriodo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore; only a show requested by
    // the program resets the texts and the choice.
    if (!event->spontaneous())
        FormShow();
}

void TfrmMovimentoExcluiPeriodo::FormShow()
{
    using namespace AcoesPeriodoTexts;
    // Every show starts on the single-entry choice.
    rb_RegistroAtual->setChecked(true);
    const QString id = idiomaDaJanela();
    setWindowTitle(TituloTela(t(TituloExcluiPeriodo)));
    rb_RegistroAtual->setText(t(RegistroAtual));
    rb_RegistrosDoPeriodo->setText(t(RegistrosDoPeriodo));
    sbt_MovimentoExcluir->setText(t(BotaoExcluir));
    sbt_MovimentoExcluir->setToolTip(t(DicaExcluir));
    sbt_PeriodoImpressaoSair->setText(t(BotaoSair));
    sbt_PeriodoImpressaoSair->setToolTip(t(DicaSair));
    // These size and position changes add to the current geometry rather than setting fixed
    // values.
    if (id == QLatin1String("T") || id == QLatin1String("F")) {
        const int esquerda = id == QLatin1String("T") ? 5 : 3;
        rb_RegistroAtual->move(esquerda, rb_RegistroAtual->y());
        rb_RegistrosDoPeriodo->move(esquerda, rb_RegistrosDoPeriodo->y());
        // The design widens it by 8; our radio's box and gap take 4 more.
        rb_RegistrosDoPeriodo->resize(rb_RegistrosDoPeriodo->width() + 14, rb_RegistrosDoPeriodo->height());
    }
    // The design widens the button by 8 for the longer word; our font needs
    // 10. English shares the French "Supprimer".
    if (id == QLatin1String("T") || id == QLatin1String("F") || id == QLatin1String("I"))
        sbt_MovimentoExcluir->resize(58, sbt_MovimentoExcluir->height());
    // The dialog grows by 6 and both buttons shift 5 to the right, so x 104 and 188 become 109 and
    // 193.
    if (id == QLatin1String("F")) {
        setFixedSize(width() + 6, height());
        sbt_MovimentoExcluir->move(sbt_MovimentoExcluir->x() + 5, sbt_MovimentoExcluir->y());
        sbt_PeriodoImpressaoSair->move(sbt_PeriodoImpressaoSair->x() + 5, sbt_PeriodoImpressaoSair->y());
    }
}

bool TfrmMovimentoExcluiPeriodo::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only Esc presses on the two radios are taken. Emitting the exit button's clicked runs its
    // slot as a real click would, and returning true stops the key from going further.
    if ((objeto == rb_RegistroAtual || objeto == rb_RegistrosDoPeriodo) && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape) {
        emit sbt_PeriodoImpressaoSair->clicked(false);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrmMovimentoExcluiPeriodo::sbt_PeriodoImpressaoSairClick()
{
    // done() closes it whatever reject() does, and frees it.
    done(QDialog::Rejected);
}

// Reads the choice, asks the question, deletes through AcoesPeriodo::Exclui and reruns the query
// window's listing. It then closes with Accepted whether the user said no, nothing was deleted, or
// the deletion failed.
void TfrmMovimentoExcluiPeriodo::sbt_MovimentoExcluirClick()
{
    using namespace AcoesPeriodoTexts;
    TdmPrincipal *dm = dmPrincipal;
    TfrmMovimentoConsultaPeriodo *j = m_janela;
    ClientDataSet *listagem = dm->cds_MovimentoConsulta;
    const bool temLinhas = listagem->isActive() && !listagem->isEmpty();
    // The numbers to delete are kept from what the user saw: the entry
    // shown in the editor, or the whole listing.
    QList<qint64> numeros;
    if (rb_RegistroAtual->isChecked()) {
        // The current entry's number is read before the question, from the listing's current row.
        // When the listing is inactive or has no rows it is 0, and nothing is deleted.
        j->EscondeMostraParcelas(QStringLiteral("0"));
        const qint64 mostrado = temLinhas ? listagem->asInteger(QStringLiteral("MOV_SEQUE")) : 0;
        // Only an answer of 6 counts as yes.
        const bool sim = CaixaMensagem(t(TituloPerguntaRegistroAtual), t(PerguntaRegistroAtual), 36) == 6;
        if (sim && mostrado > 0)
            numeros << mostrado;
        // The editor page is hidden and the grid set to 397 high whatever the answer.
        j->pg_MovimentoCadastra->hide();
        j->dbg_MovimentoConsultaPeriodo->resize(j->dbg_MovimentoConsultaPeriodo->width(), 397);
    } else {
        const QString texto = quebrasDeLinha(t(PerguntaPeriodo));
        if (CaixaMensagem(t(TituloPerguntaPeriodo), texto, 36) == 6)
            numeros = AcoesPeriodo::SequenciasListadas(listagem);
    }

    QString erro;
    bool ok = true;
    if (!numeros.isEmpty()) {
        // The wait cursor is pushed and popped around Exclui only, so it does not appear when
        // there is nothing to delete.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ok = AcoesPeriodo::Exclui(dm, listagem, numeros, idiomaDaJanela(), &erro);
        QApplication::restoreOverrideCursor();
    }
    // A failure shows erro through the query window. A declined or empty choice reruns the listing
    // at the current entry, and a completed deletion reruns it with false.
    if (!ok)
        j->gravacaoRecusada(erro);
    else if (numeros.isEmpty())
        j->reexecutaListagemNaEntradaAtual();
    else
        j->reexecutaListagem(false);
    // Checked after the rerun, so it sees the listing as it is now.
    if (!listagem->isActive() || listagem->isEmpty()) {
        // The spreadsheet and images buttons keep their state.
        const bool excel = j->sbt_ExportaExcel->isEnabled();
        const bool imagens = j->sbt_MovimentoVinculaImagens->isEnabled();
        j->habilitaListagemVazia();
        j->sbt_ExportaExcel->setEnabled(excel);
        j->sbt_MovimentoVinculaImagens->setEnabled(imagens);
    }
    // The counter was lowered with the deletions; nothing left to do when
    // nothing was deleted.
    dm->AjustaSequencialMovimento();
    done(QDialog::Accepted);
}

void TfrmMovimentoExcluiPeriodo::closeEvent(QCloseEvent *event)
{
    // When SaiPeloBotao returns true the base close is skipped; otherwise QDialog closes as usual.
    if (!SaiPeloBotao(event, sbt_PeriodoImpressaoSair))
        QDialog::closeEvent(event);
}
