/*
 * A hidden group box that collects the ranges of the receipts listing (number, date, value) and
 * four text filters, then either prints the listing or writes it as a spreadsheet. abre picks the
 * mode and seeds the dates, and the event filter on every input runs the exit handlers when focus
 * leaves. Those handlers reshape the ranges through RelacaoRecibos and write both bounds back.
 * Enter, or the visible action button, runs ImprimeOuPlanilhaExcel; Escape or the close button
 * hides the panel and emits cancelado.
 */
#include "receipts/painelrelacaorecibos.h"

#include "core/aplicatextos.h"
#include "core/arquivoexcel.h"
#include "core/caixamensagem.h"
#include "core/componentesjanela.h"
#include "core/coredicao.h"
#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/moneyedit.h"
#include "core/parametros.h"
#include "core/previarelatorio.h"
#include "core/principal.h"
#include "core/relcadastrostexts.h"
#include "core/tiposmensagem.h"
#include "platform/clientdataset.h"
#include "platform/waitcursor.h"
#include "receipts/planilharecibos.h"
#include "receipts/relacaorecibostexts.h"
#include "receipts/relrelacaorecibos.h"

#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>

using namespace RelacaoRecibosTexts;

namespace {

QLabel *rotulo(QWidget *pai, const char *objeto, int x, int y)
{
    // Only placed here; aplicaTextos later sizes each label to its text and to the inputs' height
    // of 22.
    auto *l = new QLabel(pai);
    l->setObjectName(QLatin1String(objeto));
    l->move(x, y);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// The number inputs as typed; the text inputs converted to upper case.
QLineEdit *campo(QWidget *pai, const char *objeto, int x, int y, int largura, bool maiusculo = false)
{
    QLineEdit *e = CampoTexto(pai, objeto, 160, maiusculo);
    // The geometry set here replaces whatever size CampoTexto gave, keeping every input 22 high
    // like the labels.
    e->setGeometry(x, y, largura, 22);
    return e;
}

QLineEdit *campoMaiusculo(QWidget *pai, const char *objeto, int x, int y, int largura)
{
    return campo(pai, objeto, x, y, largura, true);
}

QDateEdit *campoData(QWidget *pai, const char *objeto, int x, int y)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(QLatin1String(objeto));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setGeometry(x, y, 100, 22);
    return d;
}

MoneyEdit *valor(QWidget *pai, const char *objeto, int x, int y)
{
    // The panel's own exit handlers rewrite both value bounds when one is left, so this input does
    // not normalise itself on leaving.
    auto *v = new MoneyEdit(pai);
    v->setObjectName(QLatin1String(objeto));
    v->setNormalizaAoSair(false);
    v->setMaxLength(15);
    v->setAlignment(Qt::AlignRight);
    v->setGeometry(x, y, 66, 22);
    return v;
}

QToolButton *botao(QWidget *pai, const char *objeto, QStyle::StandardPixmap icone, int x)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(objeto));
    b->setIcon(pai->style()->standardIcon(icone));
    // No focus on click, so clicking an action button leaves no input and runs no exit handler;
    // ImprimeOuPlanilhaExcel completes the ranges itself for that reason.
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, 28, 34, 34);
    return b;
}

} // namespace

TgbImprimeRelacaoRecibos::TgbImprimeRelacaoRecibos(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("gb_ImprimeRelacaoRecibos"));
    const int y1 = 22, y2 = 52;
    lbl_NumeroReciboImpresso = rotulo(this, "lbl_NumeroReciboImpresso", 8, y1);
    edt_NumeroInicialImpressaoRecibo = campo(this, "edt_NumeroInicialImpressaoRecibo", 56, y1, 66);
    lbl_Anumero = rotulo(this, "lbl_Anumero", 126, y1);
    edt_NumeroFinalImpressaoRecibo = campo(this, "edt_NumeroFinalImpressaoRecibo", 140, y1, 66);
    for (QLineEdit *e : {edt_NumeroInicialImpressaoRecibo, edt_NumeroFinalImpressaoRecibo}) {
        // Digits only, and the empty text is accepted, so a bound may be left blank.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
        e->setAlignment(Qt::AlignRight);
    }
    lbl_DataReciboImpresso = rotulo(this, "lbl_DataReciboImpresso", 264, y1);
    dtp_DataInicialImpressaoRecibo = campoData(this, "dtp_DataInicialImpressaoRecibo", 296, y1);
    lbl_Adata = rotulo(this, "lbl_Adata", 399, y1);
    dtp_DataFinalImpressaoRecibo = campoData(this, "dtp_DataFinalImpressaoRecibo", 412, y1);
    lbl_ValorReciboImpresso = rotulo(this, "lbl_ValorReciboImpresso", 562, y1);
    edt_ValorInicialImpressaoRecibo = valor(this, "edt_ValorInicialImpressaoRecibo", 600, y1);
    lbl_Avalor = rotulo(this, "lbl_Avalor", 668, y1);
    edt_ValorFinalImpressaoRecibo = valor(this, "edt_ValorFinalImpressaoRecibo", 682, y1);

    lbl_RecebemosdeReciboImpresso = rotulo(this, "lbl_RecebemosdeReciboImpresso", 8, y2);
    edt_RecebemosdeImpressaoRecibo = campoMaiusculo(this, "edt_RecebemosdeImpressaoRecibo", 101, y2, 110);
    lbl_ReferenteaReciboImpresso = rotulo(this, "lbl_ReferenteaReciboImpresso", 223, y2);
    edt_ReferenteaImpressaoRecibo = campoMaiusculo(this, "edt_ReferenteaImpressaoRecibo", 296, y2, 110);
    lbl_CidadeReciboImpresso = rotulo(this, "lbl_CidadeReciboImpresso", 418, y2);
    edt_CidadeImpressaoRecibo = campoMaiusculo(this, "edt_CidadeImpressaoRecibo", 463, y2, 110);
    lbl_Emitente = rotulo(this, "lbl_Emitente", 581, y2);
    edt_EmitenteImpressaoRecibo = campoMaiusculo(this, "edt_EmitenteImpressaoRecibo", 640, y2, 108);

    sbt_ReciboImpressao = botao(this, "sbt_ReciboImpressao", QStyle::SP_FileDialogInfoView, 770);
    // Shares x 770 with the print button; abre shows only one of the two.
    sbt_GeraExcel = botao(this, "sbt_GeraExcel", QStyle::SP_FileDialogListView, 770);
    sbt_ReciboImpressaoCancelar = botao(this, "sbt_ReciboImpressaoCancelar", QStyle::SP_DialogCloseButton, 808);
    connect(sbt_ReciboImpressao, &QToolButton::clicked, this, [this] { ImprimeOuPlanilhaExcel(); });
    connect(sbt_GeraExcel, &QToolButton::clicked, this, [this] { ImprimeOuPlanilhaExcel(); });
    connect(sbt_ReciboImpressaoCancelar, &QToolButton::clicked, this,
            &TgbImprimeRelacaoRecibos::sbt_ReciboImpressaoCancelarClick);

    // The order here is the tab order, and each of these inputs gets this panel's event filter.
    m_campos = {edt_NumeroInicialImpressaoRecibo, edt_NumeroFinalImpressaoRecibo, dtp_DataInicialImpressaoRecibo,
                dtp_DataFinalImpressaoRecibo,     edt_ValorInicialImpressaoRecibo, edt_ValorFinalImpressaoRecibo,
                edt_RecebemosdeImpressaoRecibo,   edt_ReferenteaImpressaoRecibo,  edt_CidadeImpressaoRecibo,
                edt_EmitenteImpressaoRecibo};
    // Chains each input to the next: ten inputs give nine links, from the initial number to the
    // issuer.
    for (int i = 0; i + 1 < m_campos.size(); ++i)
        setTabOrder(m_campos[i], m_campos[i + 1]);
    for (QWidget *w : std::as_const(m_campos))
        w->installEventFilter(this);
    // Stays hidden until abre shows it.
    hide();
}

void TgbImprimeRelacaoRecibos::aplicaTextos(const QString &idioma)
{
    // Applied from the window that holds the panel: the panel's own row is
    // its title, not a window caption.
    QWidget *janela = parentWidget() ? parentWidget() : this;
    // Two passes, "P" then the chosen language, on the window that holds the panel, so the
    // language's pass comes last for any control both set.
    AplicaTextos(janela, Controles(), QStringLiteral("P"));
    AplicaTextos(janela, Controles(), idioma);
    AplicaPosicoes(this, Posicoes(), idioma);
    // Each label as wide as its text, as high as the inputs beside it.
    for (QLabel *l : findChildren<QLabel *>()) {
        // Sized after the texts, since a label's width follows the text just applied.
        l->adjustSize();
        l->resize(l->width(), 22);
    }
}

void TgbImprimeRelacaoRecibos::abre(const QString &modo)
{
    ModoImpressaoRecibos = modo;
    // Only "I" shows the print button; any other mode shows the spreadsheet button.
    const bool relatorio = modo == QLatin1String("I");
    sbt_ReciboImpressao->setVisible(relatorio);
    sbt_GeraExcel->setVisible(!relatorio);
    QDate inicial, final;
    if (dmPrincipal && dmPrincipal->qry_UltimoRecibo) {
        SingleQuery &q = *dmPrincipal->qry_UltimoRecibo;
        // Closed first so that open runs the query again and reads the current earliest and latest
        // dates.
        q.close();
        if (q.open()) {
            inicial = q.value(QStringLiteral("MINDATA")).toDate();
            final = q.value(QStringLiteral("MAXDATA")).toDate();
        }
    }
    const QDate hoje = Principal::Agora().date();
    // No data module, no query, a failed open or an invalid date each fall back to today, bound by
    // bound.
    dtp_DataInicialImpressaoRecibo->setDate(inicial.isValid() ? inicial : hoje);
    dtp_DataFinalImpressaoRecibo->setDate(final.isValid() ? final : hoje);
    show();
    PassaParaCampo(edt_NumeroInicialImpressaoRecibo);
}

RelacaoRecibos::Filtro TgbImprimeRelacaoRecibos::filtro() const
{
    RelacaoRecibos::Filtro f;
    // The raw texts as typed; nothing is parsed or checked here.
    f.numeroInicial = edt_NumeroInicialImpressaoRecibo->text();
    f.numeroFinal = edt_NumeroFinalImpressaoRecibo->text();
    f.dataInicial = dtp_DataInicialImpressaoRecibo->date();
    f.dataFinal = dtp_DataFinalImpressaoRecibo->date();
    f.valorInicial = edt_ValorInicialImpressaoRecibo->text();
    f.valorFinal = edt_ValorFinalImpressaoRecibo->text();
    f.recebemos = edt_RecebemosdeImpressaoRecibo->text();
    f.referente = edt_ReferenteaImpressaoRecibo->text();
    f.cidade = edt_CidadeImpressaoRecibo->text();
    f.emitente = edt_EmitenteImpressaoRecibo->text();
    return f;
}

void TgbImprimeRelacaoRecibos::defineFiltro(const RelacaoRecibos::Filtro &f)
{
    edt_NumeroInicialImpressaoRecibo->setText(f.numeroInicial);
    edt_NumeroFinalImpressaoRecibo->setText(f.numeroFinal);
    dtp_DataInicialImpressaoRecibo->setDate(f.dataInicial);
    dtp_DataFinalImpressaoRecibo->setDate(f.dataFinal);
    edt_ValorInicialImpressaoRecibo->setText(f.valorInicial);
    edt_ValorFinalImpressaoRecibo->setText(f.valorFinal);
    edt_RecebemosdeImpressaoRecibo->setText(f.recebemos);
    edt_ReferenteaImpressaoRecibo->setText(f.referente);
    edt_CidadeImpressaoRecibo->setText(f.cidade);
    edt_EmitenteImpressaoRecibo->setText(f.emitente);
}

void TgbImprimeRelacaoRecibos::edt_NumeroFinalImpressaoReciboExit()
{
    RelacaoRecibos::Filtro f = filtro();
    // Without a data module the sequence passed is 0. Both numbers are written back whatever the
    // result; on true the message is shown and focus returns to the initial number.
    const bool menor = RelacaoRecibos::SaiNumeroFinal(f, dmPrincipal ? Parametros(dmPrincipal).seqRecibo() : 0);
    edt_NumeroInicialImpressaoRecibo->setText(f.numeroInicial);
    edt_NumeroFinalImpressaoRecibo->setText(f.numeroFinal);
    if (menor) {
        CaixaMensagem(TituloMensagem(IdiomaAtual), TextoNoIdioma(NumeroFinalMenor, IdiomaAtual), TipoInformacao);
        PassaParaCampo(edt_NumeroInicialImpressaoRecibo);
    }
}

void TgbImprimeRelacaoRecibos::edt_ValorInicialImpressaoReciboExit()
{
    RelacaoRecibos::Filtro f = filtro();
    // May change either bound, so both are written back.
    RelacaoRecibos::SaiValorInicial(f);
    edt_ValorInicialImpressaoRecibo->setText(f.valorInicial);
    edt_ValorFinalImpressaoRecibo->setText(f.valorFinal);
}

void TgbImprimeRelacaoRecibos::edt_ValorFinalImpressaoReciboExit()
{
    RelacaoRecibos::Filtro f = filtro();
    RelacaoRecibos::SaiValorFinal(f);
    edt_ValorInicialImpressaoRecibo->setText(f.valorInicial);
    edt_ValorFinalImpressaoRecibo->setText(f.valorFinal);
}

bool TgbImprimeRelacaoRecibos::ImprimeOuPlanilhaExcel()
{
    if (!dmPrincipal)
        return false;
    // A bound filled but its partner never left: the ranges are completed
    // as leaving the fields would have done.
    RelacaoRecibos::Filtro f = filtro();
    // The completed ranges are written back into the inputs so the user sees what was run.
    RelacaoRecibos::CompletaFaixas(f, Parametros(dmPrincipal).seqRecibo());
    defineFiltro(f);
    // An unset dicaGrade gives an empty hint.
    const QString dica = dicaGrade ? dicaGrade() : QString();
    RelacaoRecibos::Relacao relacao;
    {
        // The wait cursor lives only in this block, so it is gone before the file dialog opens.
        const WaitCursor espera;
        QString erro;
        // A failed query shows its error and leaves the panel open with its values.
        if (!RelacaoRecibos::Executa(dmPrincipal, f, dica, relacao, &erro)) {
            CaixaMensagem(TituloMensagem(IdiomaAtual), erro, TipoInformacao);
            return false;
        }
        // Report mode ends here; any other mode falls through to the spreadsheet.
        if (ModoImpressaoRecibos == QLatin1String("I")) {
            TfrmRelRecibo relatorio(relacao, ContextoRelacaoAtual(f, dica, DestinoRelacao::Relatorio));
            MostraRelatorio(relatorio.qrp_RelRecibo, window());
            return true;
        }
    }
    const QString arquivo = SelecionaArquivoExcel(window());
    // Checked after the file dialog returns; "S" stops here without writing.
    if (CancelaExcel == QLatin1String("S"))
        return false;
    const WaitCursor espera;
    PlanilhaRecibos planilha(relacao, ContextoRelacaoAtual(f, dica, DestinoRelacao::Planilha));
    if (!planilha.grava(arquivo)) {
        // The shared "not written" text is followed by the spreadsheet's own error.
        CaixaMensagem(TituloMensagem(IdiomaAtual),
                      RelCadastrosTexts::PlanilhaNaoGravada.em(IdiomaAtual) + planilha.erro(), TipoInformacao);
        return false;
    }
    // Opened only after a successful write.
    AbrePlanilhaGravada(arquivo);
    return true;
}

void TgbImprimeRelacaoRecibos::sbt_ReciboImpressaoCancelarClick()
{
    // Hidden before the signal, so receivers already see the panel closed.
    hide();
    emit cancelado();
}

bool TgbImprimeRelacaoRecibos::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *w = qobject_cast<QWidget *>(objeto);
    if (!w)
        return QGroupBox::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::FocusIn:
        MudaCorEdit(w);
        break;
    case QEvent::FocusOut: {
        VoltaCorEdit(w);
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        // Leaving because the window lost activation or a popup opened, such as a date's calendar,
        // or while the panel is hidden after a cancel, runs no exit handler. The input colour is
        // restored in every case.
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || !isVisible())
            break;
        // Only the final number and the two value bounds have exit handlers; the other inputs pass
        // through.
        if (w == edt_NumeroFinalImpressaoRecibo)
            edt_NumeroFinalImpressaoReciboExit();
        else if (w == edt_ValorInicialImpressaoRecibo)
            edt_ValorInicialImpressaoReciboExit();
        else if (w == edt_ValorFinalImpressaoRecibo)
            edt_ValorFinalImpressaoReciboExit();
        break;
    }
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(evento);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Escape cancels from every input but the initial date, where the key goes on to the date
        // input.
        if (k->key() == Qt::Key_Escape && w != dtp_DataInicialImpressaoRecibo) {
            sbt_ReciboImpressaoCancelarClick();
            return true;
        }
        // Enter in the initial date, and every other key, goes on to the input.
        if (!enter || w == dtp_DataInicialImpressaoRecibo)
            break;
        // Enter in the initial value only moves on, and leaving it runs its exit handler.
        if (w == edt_ValorInicialImpressaoRecibo) {
            PassaParaCampo(edt_ValorFinalImpressaoRecibo);
            return true;
        }
        // Enter anywhere else runs the listing at once and is consumed; an input left this way
        // runs no exit handler, which CompletaFaixas makes up for.
        ImprimeOuPlanilhaExcel();
        return true;
    }
    default:
        break;
    }
    return QGroupBox::eventFilter(objeto, evento);
}
