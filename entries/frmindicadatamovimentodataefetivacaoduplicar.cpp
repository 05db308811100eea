/*
 * Builds and runs a small modal dialog that asks for the movement date, the effective date and the
 * planned and realised values that duplicated entries get. The constructor lays out four labelled
 * fields in one row, followed by a confirm button and a cancel button, and sends the fields' key
 * and focus events through eventFilter. A caller stores starting values with DefineValores and
 * then calls Exec, which blocks in exec() and returns escolha(): the confirmation flag plus the
 * fields as they stand. FormShow resets the dates, the values and the flag each time the dialog
 * appears. Cancelling writes a marker into the data module's TextoTemporario, and FormShow clears
 * it again.
 */
#include "entries/frmindicadatamovimentodataefetivacaoduplicar.h"

#include "core/aplicatextos.h"
#include "core/componentesjanela.h"
#include "core/coredicao.h"
#include "core/dmprincipal.h"
#include "core/fontejanela.h"
#include "core/globals.h"
#include "core/moneyedit.h"
#include "entries/duplicacaotexts.h"
#include "entries/lancamento.h"
#include "entries/modelolancamentos.h"
#include "entries/teclascodigo.h"

#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

// Set by the constructor to the newest dialog. Because it is a QPointer, it turns null by itself
// when that dialog is destroyed.
QPointer<TfrmIndicaDataMovimentoDataEfetivacaoDuplicar> frmIndicaDataMovimentoDataEfetivacaoDuplicar;

using namespace DuplicacaoTexts;

namespace {

QString txt(const TextoIdiomas &t)
{
    const QString s = t.em(IdiomaAtual);
    return s.isNull() ? QString::fromUtf8(t.p) : s;
}

// Makes a label of the same 116 px width as the field drawn below it. Labels sit at y 8 and fields
// at y 28, so each label lines up over its field at the same x.
QLabel *rotulo(QWidget *pai, const char *objeto, int x)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QLatin1String(objeto));
    QFont f = l->font();
    f.setPixelSize(13);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ModeloLancamentos::HotLight);
    l->setPalette(p);
    l->setGeometry(x, 8, 116, 18);
    return l;
}

} // namespace

TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::TfrmIndicaDataMovimentoDataEfetivacaoDuplicar(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmIndicaDataMovimentoDataEfetivacaoDuplicar"));
    frmIndicaDataMovimentoDataEfetivacaoDuplicar = this;
    // CustomizeWindowHint with only WindowTitleHint keeps the title and drops the default
    // title-bar buttons. Closing is meant to go through the dialog's own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    QFont fonte(FamiliaJanelas());
    fonte.setPixelSize(11);
    setFont(fonte);

    const auto data = [this](const char *nome, int x) {
        auto *d = new QDateEdit(this);
        d->setObjectName(QLatin1String(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setGeometry(x, 28, 116, 24);
        return d;
    };
    // Money fields start at "0,00", with a comma as the decimal mark, as their displayed text.
    const auto valor = [this](const char *nome, int x) {
        auto *e = new MoneyEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setAlignment(Qt::AlignRight);
        e->setGeometry(x, 28, 116, 24);
        e->setText(QStringLiteral("0,00"));
        return e;
    };
    // The four columns start at x 8, 130, 252 and 374. Each step of 122 is a field width of 116
    // plus a gap of 6.
    lbl_MovimentoData = rotulo(this, "lbl_MovimentoData", 8);
    dtp_MovimentoData = data("dtp_MovimentoData", 8);
    lbl_EfetivacaoData = rotulo(this, "lbl_EfetivacaoData", 130);
    dtp_EfetivacaoData = data("dtp_EfetivacaoData", 130);
    lbl_ValorPrevisto = rotulo(this, "lbl_ValorPrevisto", 252);
    edt_ValorPrevistoParaDuplicar = valor("edt_ValorPrevistoParaDuplicar", 252);
    lbl_ValorRealizado = rotulo(this, "lbl_ValorRealizado", 374);
    edt_ValorRealizadoParaDuplicar = valor("edt_ValorRealizadoParaDuplicar", 374);
    // NoFocus keeps the buttons out of the Tab and Enter walk, so focus moves only among the four
    // fields.
    const auto botao = [this](const char *nome, QStyle::StandardPixmap icone, int x) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(nome));
        b->setIcon(style()->standardIcon(icone));
        b->setIconSize(QSize(22, 22));
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setGeometry(x, 22, 34, 34);
        return b;
    };
    // The buttons start at x 500 and 538 and are 34 px wide. The last one ends at 572, inside the
    // fixed width of 580.
    sbt_ConfirmaDatas = botao("sbt_ConfirmaDatas", QStyle::SP_DialogApplyButton, 500);
    sbt_DuplicarCancelar = botao("sbt_DuplicarCancelar", QStyle::SP_DialogCloseButton, 538);
    setTabOrder(dtp_MovimentoData, dtp_EfetivacaoData);
    setTabOrder(dtp_EfetivacaoData, edt_ValorPrevistoParaDuplicar);
    setTabOrder(edt_ValorPrevistoParaDuplicar, edt_ValorRealizadoParaDuplicar);
    setFixedSize(580, 64);

    // A date picker hands its keys to an inner QLineEdit, so the filter goes on that editor as
    // well as on the picker. eventFilter then maps the inner editor back to its picker with
    // isAncestorOf.
    for (QWidget *w : {static_cast<QWidget *>(dtp_MovimentoData), static_cast<QWidget *>(dtp_EfetivacaoData)}) {
        w->installEventFilter(this);
        w->findChild<QLineEdit *>()->installEventFilter(this);
    }
    for (MoneyEdit *e : {edt_ValorPrevistoParaDuplicar, edt_ValorRealizadoParaDuplicar}) {
        e->setNormalizaAoSair(false);   // done here, with the colour
        e->installEventFilter(this);
    }
    connect(sbt_ConfirmaDatas, &QToolButton::clicked, this,
            &TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::sbt_ConfirmaDatasClick);
    connect(sbt_DuplicarCancelar, &QToolButton::clicked, this,
            &TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::sbt_DuplicarCancelarClick);
    // Texts are applied here so the widgets have labels before the first show. FormShow applies
    // them again on every show.
    aplicaTextos();
}

void TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::DefineValores(const std::optional<Money> &previsto,
                                                                   const std::optional<Money> &realizado)
{
    // These values are only read in FormShow, so they must be set before the dialog is shown to
    // have any effect.
    m_previsto = previsto;
    m_realizado = realizado;
}

void TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::aplicaTextos()
{
    setWindowTitle(TituloTela(txt(Janela)));
    // Labels and tooltips are found by object name. A table entry with no matching child is
    // skipped.
    for (const Texto &t : Rotulos)
        if (auto *l = findChild<QLabel *>(QLatin1String(t.objeto)))
            l->setText(txt(t.texto));
    for (const Texto &t : Dicas)
        if (auto *w = findChild<QWidget *>(QLatin1String(t.objeto)))
            w->setToolTip(txt(t.texto));
}

void TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::showEvent(QShowEvent *event)
{
    // The base handler runs first, then FormShow. There is no first-show guard, so every show
    // resets the fields.
    QDialog::showEvent(event);
    FormShow();
}

void TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::FormShow()
{
    // Cleared on each show, so a dialog left without confirming always reports not confirmed.
    m_confirmada = false;
    // Clears any cancel marker left by an earlier run. The data module may be absent, so the
    // pointer is checked first.
    if (dmPrincipal)
        dmPrincipal->TextoTemporario.clear();
    const Duplicacao::Datas datas = Duplicacao::DatasIniciais(Lancamento::Hoje());
    dtp_MovimentoData->setDate(datas.movimento);
    dtp_EfetivacaoData->setDate(datas.efetivacao);
    aplicaTextos();
    // With no value given, TextoValorInicial supplies the field's starting text. The class comment
    // gives "0,00" for that case.
    edt_ValorPrevistoParaDuplicar->setText(Duplicacao::TextoValorInicial(m_previsto));
    edt_ValorRealizadoParaDuplicar->setText(Duplicacao::TextoValorInicial(m_realizado));
    dtp_MovimentoData->setFocus();
}

Duplicacao::Escolha TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::Exec()
{
    // The return value of exec() is ignored. Confirmation is read from m_confirmada, which only
    // the confirm path sets.
    exec();
    return escolha();
}

// The values are returned as the fields' raw text. Any parsing is left to the caller.
Duplicacao::Escolha TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::escolha() const
{
    Duplicacao::Escolha e;
    e.confirmada = m_confirmada;
    e.dataMovimento = dtp_MovimentoData->date();
    e.dataEfetivacao = dtp_EfetivacaoData->date();
    e.valorPrevisto = edt_ValorPrevistoParaDuplicar->text();
    e.valorRealizado = edt_ValorRealizadoParaDuplicar->text();
    return e;
}

void TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::sbt_ConfirmaDatasClick()
{
    // Both value fields are formatted before closing, because the field that has focus may not
    // have been formatted by a focus-out yet.
    FormataValorEdit(edt_ValorPrevistoParaDuplicar);
    FormataValorEdit(edt_ValorRealizadoParaDuplicar);
    m_confirmada = true;
    // The dialog closes through done(), since reject() is overridden to do nothing.
    done(QDialog::Accepted);
}

void TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::sbt_DuplicarCancelarClick()
{
    m_confirmada = false;
    // This marker is how code that only reads TextoTemporario can tell that the user cancelled.
    if (dmPrincipal)
        dmPrincipal->TextoTemporario = QString::fromLatin1(Duplicacao::MarcaCancelamento);
    done(QDialog::Rejected);
}

bool TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::teclaData(QKeyEvent *k)
{
    // F3 confirms from any date field, just as the confirm button does.
    if (k->key() == Qt::Key_F3) {
        sbt_ConfirmaDatasClick();
        return true;
    }
    if (k->key() == Qt::Key_F4) {
        // The key never reaches the picker, so its calendar stays closed.
        const Duplicacao::Datas datas =
            Duplicacao::CopiaDataMovimento({dtp_MovimentoData->date(), dtp_EfetivacaoData->date()});
        dtp_EfetivacaoData->setDate(datas.efetivacao);
        // Moves focus to the next widget in the tab order set up in the constructor.
        focusNextPrevChild(true);
        return true;
    }
    if (TeclaEnter(k)) {
        focusNextPrevChild(true);
        return true;
    }
    return false;
}

bool TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::teclaValor(MoneyEdit *campo, QKeyEvent *k)
{
    // Esc cancels from the value fields. reject() is empty, so this handler is the only thing that
    // acts on Esc.
    if (k->key() == Qt::Key_Escape) {
        sbt_DuplicarCancelarClick();
        return true;
    }
    if (!TeclaEnter(k))
        return false;
    FormataValorEdit(campo);
    // Enter on the planned value copies it into the realised value and moves there. Enter on the
    // realised value confirms the dialog.
    if (campo == edt_ValorPrevistoParaDuplicar) {
        edt_ValorRealizadoParaDuplicar->setText(edt_ValorPrevistoParaDuplicar->text());
        PassaParaCampo(edt_ValorRealizadoParaDuplicar);
    } else {
        sbt_ConfirmaDatasClick();
    }
    return true;
}

bool TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::eventFilter(QObject *objeto, QEvent *evento)
{
    QDateEdit *data = nullptr;
    // Matches the picker itself or its inner line edit, so both kinds of event reach the same date
    // handling.
    for (QDateEdit *d : {dtp_MovimentoData, dtp_EfetivacaoData})
        if (objeto == d || d->isAncestorOf(qobject_cast<QWidget *>(objeto)))
            data = d;
    auto *valor = qobject_cast<MoneyEdit *>(objeto);
    // Only the two value fields of this dialog count. Any other MoneyEdit, or a non-MoneyEdit cast
    // to null, is left alone.
    if (valor != edt_ValorPrevistoParaDuplicar && valor != edt_ValorRealizadoParaDuplicar)
        valor = nullptr;
    const QEvent::Type tipo = evento->type();
    if (data) {
        if (tipo == QEvent::KeyPress && teclaData(static_cast<QKeyEvent *>(evento)))
            return true;
        // The colour changes only on the picker's own focus events, so focus moving into its inner
        // editor does not recolour it twice.
        if (tipo == QEvent::FocusIn && objeto == data)
            MudaCorEdit(data);
        else if (tipo == QEvent::FocusOut && objeto == data)
            VoltaCorEdit(data);
    } else if (valor) {
        if (tipo == QEvent::KeyPress && teclaValor(valor, static_cast<QKeyEvent *>(evento)))
            return true;
        // The value is formatted both on entering and on leaving, which replaces the formatting
        // the field would otherwise do on leaving.
        if (tipo == QEvent::FocusIn) {
            FormataValorEdit(valor);
            MudaCorEdit(valor);
        } else if (tipo == QEvent::FocusOut) {
            FormataValorEdit(valor);
            VoltaCorEdit(valor);
        }
    }
    // Events that were not consumed go on to the base filter.
    return QDialog::eventFilter(objeto, evento);
}

void TfrmIndicaDataMovimentoDataEfetivacaoDuplicar::closeEvent(QCloseEvent *event)
{
    // When SaiPeloBotao reports that it took the close, the base handler is skipped.
    if (!SaiPeloBotao(event, sbt_DuplicarCancelar))
        QDialog::closeEvent(event);
}
