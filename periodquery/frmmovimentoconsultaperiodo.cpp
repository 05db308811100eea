/*
 * Builds and runs the period query window for entries. The constructor places every control at
 * fixed coordinates through small factory helpers, wires the option boxes, the radio pairs and the
 * navigator, and writes the Portuguese design texts once. The first show runs FormShow, which
 * resets the current query, opens the registers, sets the current month as the period and reads
 * the saved filter defaults before it applies the window's language. The option boxes live in
 * m_opcoes, whose callbacks mirror each change into its box and call Recalcula, which queries
 * again only while the query state is "S". StatusBotoes switches the controls among five screen
 * states, and FormClose returns the account register to its saved row and clears the program-wide
 * window pointer.
 */
#include "periodquery/frmmovimentoconsultaperiodo.h"

#include "core/aplicatextos.h"
#include "core/caixamensagem.h"
#include "core/componentesjanela.h"
#include "core/coredicao.h"
#include "core/datas.h"
#include "core/direitos.h"
#include "core/dmprincipal.h"
#include "core/componentesjanela.h"
#include "core/fontejanela.h"
#include "core/globals.h"
#include "core/janelaprincipal.h"
#include "core/moneyedit.h"
#include "core/parametros.h"
#include "core/principal.h"
#include "periodquery/consultaperiodotexts.h"
#include "periodquery/listagemperiodo.h"
#include "periodquery/modelolistagemperiodo.h"
#include "periodquery/montadorsql.h"
#include "platform/datasetmodel.h"

#include <QAction>
#include <QCheckBox>
#include <QStyleOptionButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

#include <utility>

// The single open window, or null. CriaMovimentoConsultaPeriodo refuses to build a second window
// while this is set, and FormClose and the destructor reset it only while it still points to their
// own window.
TfrmMovimentoConsultaPeriodo *frmMovimentoConsultaPeriodo = nullptr;

using ConsultaPeriodoTexts::idiomaDaJanela;
using ConsultaPeriodoTexts::quebrasDeLinha;

namespace {

using namespace ConsultaPeriodoTexts;

// The system hot-light blue of the captions and the debit red.
const QColor AzulDestaque(0, 102, 204);

// One hook for the whole program, kept in a function-local static so it exists before any window
// does. DefineResumos replaces it, and while it is empty every summary call in this file does
// nothing.
TfrmMovimentoConsultaPeriodo::GanchoResumos &ganchoResumos()
{
    static TfrmMovimentoConsultaPeriodo::GanchoResumos gancho;
    return gancho;
}

// Creates a W as a child of pai, with an object name and an absolute geometry, and the parent
// frees it. The object name is load-bearing: aplicaIdioma, findChild and the language tables reach
// many controls only by this name, so renaming one breaks its texts.
template <typename W>
W *cria(QWidget *pai, const char *nome, int x, int y, int w, int h)
{
    auto *c = new W(pai);
    c->setObjectName(QLatin1String(nome));
    c->setGeometry(x, y, w, h);
    return c;
}

// A label at a fixed place. By default its text is left-aligned and vertically centred, and
// callers pass AlignCenter or AlignRight for connectors and amounts.
QLabel *rotulo(QWidget *pai, const char *nome, int x, int y, int w, int h,
               Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto *l = cria<QLabel>(pai, nome, x, y, w, h);
    l->setAlignment(alinhamento);
    return l;
}

// A font of the window family sized in points. fontePixels below sizes in pixels, and ajustaFonte
// later reads that pixel size back as the control's design size.
QFont fonte(int pontos, bool negrito = false)
{
    QFont f(FamiliaJanelas());
    f.setPointSize(pontos);
    f.setBold(negrito);
    return f;
}

QFont fontePixels(int pixels, bool negrito = false)
{
    QFont f(FamiliaJanelas());
    f.setPixelSize(pixels);
    f.setBold(negrito);
    return f;
}

// Push buttons take the focus only through Tab, so clicking one leaves the focus in the field
// being edited.
QPushButton *botao(QWidget *pai, const char *nome, int x, int y, int w, int h, int pixels = 10)
{
    auto *b = cria<QPushButton>(pai, nome, x, y, w, h);
    b->setFont(fontePixels(pixels));
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// SP_CustomBase stands for "no icon" here, and such a button shows only its text. The icon comes
// from the parent's style, so pai must not be null.
QToolButton *botaoRapido(QWidget *pai, const char *nome, int x, int y, int w, int h,
                         QStyle::StandardPixmap icone = QStyle::SP_CustomBase)
{
    auto *b = cria<QToolButton>(pai, nome, x, y, w, h);
    if (icone != QStyle::SP_CustomBase) {
        b->setIcon(pai->style()->standardIcon(icone));
        b->setIconSize(QSize(14, 14));
    }
    b->setAutoRaise(true);
    return b;
}

// Line edits are 21 pixels high by default and use a 13-pixel font, the same as the date edits and
// the grid.
QLineEdit *edit(QWidget *pai, const char *nome, int x, int y, int w, int h = 21)
{
    auto *e = cria<QLineEdit>(pai, nome, x, y, w, h);
    e->setFont(fontePixels(13));
    return e;
}

// Date edits show day/month/year and open a calendar pop-up, for both the period and the replace
// and search panels.
QDateEdit *campoData(QWidget *pai, const char *nome, int x, int y, int w, int h = 21)
{
    auto *d = cria<QDateEdit>(pai, nome, x, y, w, h);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setFont(fontePixels(13));
    return d;
}

// Every check box starts checked and bold. FormShow then sets each one from the saved filters
// through m_opcoes, whose aoMudar callback writes the box back.
QCheckBox *caixaMarcada(QWidget *pai, const char *nome, int x, int y, int w, int h, int pixels = 10)
{
    auto *c = cria<QCheckBox>(pai, nome, x, y, w, h);
    c->setChecked(true);
    c->setFont(fontePixels(pixels, true));
    return c;
}

QRadioButton *radio(QWidget *pai, const char *nome, int x, int y, int w, int h)
{
    auto *r = cria<QRadioButton>(pai, nome, x, y, w, h);
    // The pair's exclusivity is ours: a pair may end with neither checked.
    r->setAutoExclusive(false);
    r->setFont(fontePixels(10));
    return r;
}

} // namespace

// Replaces the program-wide summaries hook. Windows built after this get it in their constructor's
// Monta call, and every later summary call uses whatever hook is current at that moment.
void TfrmMovimentoConsultaPeriodo::DefineResumos(GanchoResumos gancho)
{
    ganchoResumos() = std::move(gancho);
}

TfrmMovimentoConsultaPeriodo::TfrmMovimentoConsultaPeriodo(QWidget *parent)
    : QDialog(parent)
{
    // Registers itself as the open window before any child is built, so a second
    // CriaMovimentoConsultaPeriodo during construction is already refused.
    frmMovimentoConsultaPeriodo = this;
    setObjectName(QStringLiteral("frmMovimentoConsultaPeriodo"));
    // No buttons in the title bar: the window is left through Sair.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(fonte(8, true));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, AzulDestaque);
    setPalette(p);
    // The size is fixed because every child is placed at absolute coordinates within 1017 by 671.
    // montaOpcoes reads width() to place the sign column, so this must come before the build
    // steps.
    setFixedSize(1017, 671);
    // Freed when it closes, whoever closes it.
    setAttribute(Qt::WA_DeleteOnClose);

    // The order of the steps matters: montaPopup attaches to the grid made by montaGrade,
    // aplicaIdioma needs the editor's tabs from montaPaineis, and montaPainelResumos copies
    // pointers that all of these steps set.
    montaBarra();
    montaFiltro();
    montaPalavras();
    montaOpcoes();
    montaGrade();
    montaResumos();
    montaPaineis();
    montaPopup();

    // The option model reports back through three callbacks. A changed option is mirrored into its
    // box, a rule that runs is reported through relata, and a change that needs a new listing
    // calls Recalcula.
    m_opcoes.aoMudar = [this](Opcao o) { sincronizaCaixa(o); };
    m_opcoes.aoExecutarRegra = [this](Opcao o) { relata(NomeOpcao(o)); };
    m_opcoes.recalcula = [this] { Recalcula(); };
    for (int i = 0; i < QuantidadeOpcoes; ++i) {
        const Opcao o = Opcao(i);
        // Only the user's clicks reach the model. The flag also keeps out a click that arrives
        // while sincronizaCaixa is writing the model's state into a box.
        connect(caixa(o), &QCheckBox::clicked, this, [this, o](bool marcada) {
            if (!m_sincronizando)
                m_opcoes.clique(o, marcada);
        });
    }
    // Each radio of the two pairs runs regraRadio on every click, including a click on the radio
    // that is already checked. That click also calls Recalcula again.
    const auto cliqueRadio = [this](QRadioButton *r) {
        connect(r, &QRadioButton::clicked, this, [this, r] {
            // A radio stays checked when it is clicked again.
            if (!r->isChecked())
                r->setChecked(true);
            regraRadio(r);
        });
    };
    cliqueRadio(rb_DataMovimento);
    cliqueRadio(rb_DataEfetivacao);
    cliqueRadio(rb_ValorPrevisto);
    cliqueRadio(rb_ValorRealizado);

    // Sair is the way out: reject() does nothing, so Esc and the title bar cannot close the
    // dialog.
    connect(sbt_MovimentoSair, &QToolButton::clicked, this, &TfrmMovimentoConsultaPeriodo::sbt_MovimentoSairClick);
    connect(sbt_MovimentoFiltroCancela, &QToolButton::clicked, this,
            &TfrmMovimentoConsultaPeriodo::sbt_MovimentoFiltroCancelaClick);
    connect(btn_ResumoNaConsulta, &QPushButton::clicked, this,
            &TfrmMovimentoConsultaPeriodo::btn_ResumoNaConsultaClick);

    // The liga* helpers connect the rest of the controls. They run only after every monta* step,
    // so every widget they reach already exists.
    ligaConsulta();
    ligaFiltro();
    ligaEditor();
    ligaAcoes();
    ligaBusca();
    ligaSubstituicao();
    ligaNavegador();

    // The design texts are the Portuguese ones; the design leaves the hint
    // of the description to replace switched off.
    aplicaIdioma(QStringLiteral("P"));
    // The design hint is parked in a dynamic property and the visible hint is cleared. FormShow
    // restores it from the property, and aplicaIdioma then replaces it where the language has a
    // hint of its own.
    edt_DescricaoSubstituir->setProperty("krvDicaDesligada", edt_DescricaoSubstituir->toolTip());
    edt_DescricaoSubstituir->setToolTip(QString());

    // The summaries connect their panel.
    montaPainelResumos();
    // The hook builds the summary panel for the current TipoResumo. With no hook installed, the
    // summary buttons, the grid and its two buttons stay hidden as montaResumos left them.
    if (ganchoResumos())
        ganchoResumos()(m_consulta, AcaoResumo::Monta, m_consulta.TipoResumo, m_painelResumos);
}

// Hands the summaries hook the widgets it shows, hides and enables, and callbacks into this
// window. The pointers are copied as they stand, so this must run after every monta* step.
void TfrmMovimentoConsultaPeriodo::montaPainelResumos()
{
    PainelResumos &p = m_painelResumos;
    p.janela = this;
    p.botoesResumo = botoesResumo;
    p.dbg_Resumos = dbg_Resumos;
    p.sbt_ResumosImprime = sbt_ResumosImprime;
    p.sbt_ResumosExcel = sbt_ResumosExcel;
    p.btn_ResumoNaConsulta = btn_ResumoNaConsulta;
    p.btn_Filtro = btn_Filtro;
    p.btn_MaisMenos = btn_MaisMenos;
    p.gb_FiltrosMovimento = gb_FiltrosMovimento;
    p.gb_MaisMenos = gb_MaisMenos;
    p.gb_ContaPeriodoMovimentoConsulta = gb_ContaPeriodoMovimentoConsulta;
    p.dbg_MovimentoConsultaPeriodo = dbg_MovimentoConsultaPeriodo;
    // The twelve listing buttons that the summaries panel switches together, in this order.
    p.botoesListagem = {sbt_MovimentoEditar,    sbt_MovimentoExcluir,        sbt_MovimentoGravar,
                        sbt_MovimentoDuplica,   sbt_MovimentoImprimir,       sbt_ExportaExcel,
                        sbt_MovimentoPesquisar, sbt_SubstituiDescricao,      sbt_MovimentoBaixar,
                        sbt_MovimentoVinculaImagens, sbt_Recibo,             sbt_MovimentoGraficos};
    p.sbt_MovimentoIncluir = sbt_MovimentoIncluir;
    p.sbt_MovimentoCancelar = sbt_MovimentoCancelar;
    p.sbt_MovimentoGravar = sbt_MovimentoGravar;
    p.dbn_MoivmentoConsultasPeriodo = dbn_MoivmentoConsultasPeriodo;
    p.StatusBotoes = [this](const QString &estado) { StatusBotoes(estado); };
    p.HabilitaPoupopMenu = [this] { HabilitaPoupopMenu(); };
    p.DesabilitaPoupopMenu = [this] { DesabilitaPoupopMenu(); };
    // The summaries panel points the navigator at its own dataset. A null dataset points it back
    // at the listing, or at nothing when there is no data module.
    p.apontaNavegador = [this](ClientDataSet *dados) {
        m_alvoNavegador = dados ? dados : (dmPrincipal ? dmPrincipal->cds_MovimentoConsulta : nullptr);
    };
    p.MostraErro = [this](const QString &texto) { MostraErro(texto); };
    p.ajustaFonte = [this](QWidget *controle) { ajustaFonte(controle); };
    // The language is read at each call rather than captured, so the panel follows a language
    // change made later.
    p.idioma = [] { return idiomaDaJanela(); };
}

void TfrmMovimentoConsultaPeriodo::ligaNavegador()
{
    // The navigator starts on the listing, and the summaries panel moves it with apontaNavegador.
    m_alvoNavegador = dmPrincipal ? dmPrincipal->cds_MovimentoConsulta : nullptr;
    // First, prior, next, last over the listing, or over the summary while
    // its panel is expanded.
    const std::function<void(ClientDataSet *)> passos[] = {
        [](ClientDataSet *d) { d->first(); }, [](ClientDataSet *d) { d->prior(); },
        [](ClientDataSet *d) { d->next(); }, [](ClientDataSet *d) { d->last(); }};
    // Buttons and steps are matched by position, first, prior, next and last, and at most four
    // buttons get a step.
    for (int i = 0; i < botoesNavegador.size() && i < 4; ++i)
        connect(botoesNavegador[i], &QToolButton::clicked, this, [this, passo = passos[i]] {
            ClientDataSet *d = m_alvoNavegador;
            // A null, closed or empty target ignores the buttons, so no step runs on a dataset
            // without rows.
            if (!d || !d->isActive() || d->isEmpty())
                return;
            passo(d);
            // Only on the listing is the grid's selection set to the dataset's new record number.
            // The summary grid keeps its own selection.
            if (dmPrincipal && d == dmPrincipal->cds_MovimentoConsulta)
                SelecionaSoALinha(dbg_MovimentoConsultaPeriodo, d->recNo());
        });
}

TfrmMovimentoConsultaPeriodo::~TfrmMovimentoConsultaPeriodo()
{
    // The fields lose the focus while they are taken apart: no handler of
    // theirs runs on a window half gone.
    m_destruindo = true;
    desligaFiltro();
    // A window destroyed without a close event still returns the register row and clears the
    // global pointer. m_fechado keeps FormClose from running a second time.
    if (!m_fechado)
        FormClose();
    if (frmMovimentoConsultaPeriodo == this)
        frmMovimentoConsultaPeriodo = nullptr;
}

// --- building ------------------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::montaBarra()
{
    using S = QStyle;
    // The raised panel behind the toolbar starts three pixels above the window, so its upper edge
    // stays out of sight.
    bvl_CategoriaCadastra = cria<QFrame>(this, "bvl_CategoriaCadastra", 6, -3, 1003, 49);
    bvl_CategoriaCadastra->setFrameShape(QFrame::Panel);
    bvl_CategoriaCadastra->setFrameShadow(QFrame::Raised);
    // Each entry names a button, the member that receives it, its icon and its width. The buttons
    // are laid left to right with no gap between them.
    struct B
    {
        const char *nome;
        QToolButton **membro;
        S::StandardPixmap icone;
        int largura;
    };
    const B botoes[] = {
        {"sbt_MovimentoIncluir", &sbt_MovimentoIncluir, S::SP_FileIcon, 50},
        {"sbt_MovimentoEditar", &sbt_MovimentoEditar, S::SP_FileDialogDetailedView, 50},
        {"sbt_MovimentoCancelar", &sbt_MovimentoCancelar, S::SP_DialogCancelButton, 52},
        {"sbt_MovimentoExcluir", &sbt_MovimentoExcluir, S::SP_TrashIcon, 56},
        {"sbt_MovimentoGravar", &sbt_MovimentoGravar, S::SP_DialogSaveButton, 56},
        {"sbt_MovimentoDuplica", &sbt_MovimentoDuplica, S::SP_FileDialogNewFolder, 54},
        {"sbt_MovimentoPesquisar", &sbt_MovimentoPesquisar, S::SP_FileDialogContentsView, 56},
        {"sbt_MovimentoImprimir", &sbt_MovimentoImprimir, S::SP_FileDialogInfoView, 52},
        {"sbt_ExportaExcel", &sbt_ExportaExcel, S::SP_FileDialogListView, 48},
        {"sbt_SubstituiDescricao", &sbt_SubstituiDescricao, S::SP_BrowserReload, 58},
        {"sbt_MovimentoBaixar", &sbt_MovimentoBaixar, S::SP_DialogApplyButton, 58},
        {"sbt_MovimentoVinculaImagens", &sbt_MovimentoVinculaImagens, S::SP_DirIcon, 52},
        {"sbt_Recibo", &sbt_Recibo, S::SP_FileLinkIcon, 52},
        {"sbt_MovimentoGraficos", &sbt_MovimentoGraficos, S::SP_ComputerIcon, 56},
        {"sbt_Calculadora", &sbt_Calculadora, S::SP_DesktopIcon, 58},
    };
    // The fifteen buttons, 48 to 60 wide, and the sequence label end before
    // the navigator at 833.
    int x = 9;
    // x grows by each width: from 9, the fifteen widths sum to 808, so the loop ends at 817.
    for (const B &b : botoes) {
        QToolButton *t = botaoRapido(this, b.nome, x, 3, b.largura, 41, b.icone);
        t->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        t->setFont(fontePixels(10));
        *b.membro = t;
        x += b.largura;
    }
    // The hidden sequence label therefore spans 819 to 831, just left of the navigator at 833.
    lbl_Sequencial = rotulo(this, "lbl_Sequencial", x + 2, 31, 12, 14);
    lbl_Sequencial->setFont(fontePixels(10, true));
    lbl_Sequencial->hide();
    // The navigator keeps the toolbar's upper part; the number of the
    // current entry stands under it.
    dbn_MoivmentoConsultasPeriodo = cria<QWidget>(this, "dbn_MoivmentoConsultasPeriodo", 833, 2, 124, 28);
    // The navigator's four buttons are laid 31 pixels apart inside its 124-pixel frame.
    // ligaNavegador connects them by position, so this order must match its steps.
    const char *nav[] = {"nbFirst", "nbPrior", "nbNext", "nbLast"};
    const S::StandardPixmap iconesNav[] = {S::SP_MediaSkipBackward, S::SP_MediaSeekBackward,
                                           S::SP_MediaSeekForward, S::SP_MediaSkipForward};
    for (int i = 0; i < 4; ++i)
        botoesNavegador << botaoRapido(dbn_MoivmentoConsultasPeriodo, nav[i], i * 31, 0, 31, 28, iconesNav[i]);
    // Sair stands at the far right, outside the loop, and StatusBotoes enables it by a rule of its
    // own.
    sbt_MovimentoSair = botaoRapido(this, "sbt_MovimentoSair", 960, 3, 44, 41, S::SP_DialogCloseButton);
    sbt_MovimentoSair->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    sbt_MovimentoSair->setFont(fontePixels(10));
}

void TfrmMovimentoConsultaPeriodo::montaFiltro()
{
    // The account, period, subcategory and category blocks share this group. m_blocos[0..3]
    // collect each block's widgets so aplicaIdioma can move a block when its side label hides or
    // shows.
    auto *g = gb_ContaPeriodoMovimentoConsulta = cria<QGroupBox>(this, "gb_ContaPeriodoMovimentoConsulta", 3, 48, 941, 98);
    g->setFont(fontePixels(10, true));

    // Four small steppers over a code edit and its lookup button.
    const auto passos = [this, g](int bloco, const QString &codigo, const QString &fim, int x, int largura) {
        const char *passo[] = {"Primeiro", "Retrocede", "Avanca", "Ultimo"};
        const char *legenda[] = {"|<", "<", ">", ">|"};
        // Four steppers share the given width: 80 gives four buttons of 20 pixels, and 56 gives
        // four of 14.
        const int w = largura / 4;
        for (int i = 0; i < 4; ++i) {
            // Names follow "btn_" + register + side + step, for example btn_ContaInicialPrimeiro.
            // aplicaIdioma rebuilds these names to set their hints, so both places must agree.
            const QByteArray nome = ("btn_" + codigo + fim + QLatin1String(passo[i])).toLatin1();
            QPushButton *b = botao(g, nome.constData(), x + i * w, 14, w, 15, 9);
            b->setText(QLatin1String(legenda[i]));
            m_blocos[bloco] << b;
        }
    };
    // A side label 10 pixels wide and 80 high with its text at the top. aplicaIdioma fills it
    // through quebrasDeLinha so it reads down the block.
    const auto lateral = [g](const char *nome, int x) {
        QLabel *l = rotulo(g, nome, x, 14, 10, 80, Qt::AlignHCenter | Qt::AlignTop);
        l->setFont(fontePixels(10, true));
        return l;
    };

    // accounts
    lbl_Conta = lateral("lbl_Conta", 5);
    passos(0, QStringLiteral("Conta"), QStringLiteral("Inicial"), 20, 80);
    passos(0, QStringLiteral("Conta"), QStringLiteral("Final"), 120, 80);
    edt_ContaCodigoInicial = edit(g, "edt_ContaCodigoInicial", 20, 31, 58);
    auto *sci = botaoRapido(g, "sbt_ContaPesquisaInicial", 79, 31, 21, 21, QStyle::SP_FileDialogContentsView);
    auto *lcf = rotulo(g, "lbl_ContaFinal", 102, 31, 16, 21, Qt::AlignCenter);
    edt_ContaCodigoFinal = edit(g, "edt_ContaCodigoFinal", 120, 31, 58);
    auto *scf = botaoRapido(g, "sbt_ContaPesquisaFinal", 179, 31, 21, 21, QStyle::SP_FileDialogContentsView);
    btn_ContaPrincipal = botao(g, "btn_ContaPrincipal", 20, 56, 46, 18);
    btn_FixaConta = botao(g, "btn_FixaConta", 68, 56, 40, 18);
    btn_TodasAsContas = botao(g, "btn_TodasAsContas", 110, 56, 90, 18);
    // The whole account block, steppers included, moves with its side label.
    m_blocos[0] << edt_ContaCodigoInicial << sci << lcf << edt_ContaCodigoFinal << scf << btn_ContaPrincipal
                << btn_FixaConta << btn_TodasAsContas;

    // period
    lbl_Data = lateral("lbl_Data", 212);
    // The left edge of the period block, from which every period control is placed.
    const int xp = 226;
    btn_TodoMovimentoCadastrado = botao(g, "btn_TodoMovimentoCadastrado", xp, 13, 132, 17);
    btn_MovimentoAnoAtual = botao(g, "btn_MovimentoAnoAtual", xp + 134, 13, 132, 17);
    struct P
    {
        const char *nome;
        int x;
    };
    // Step buttons 33 pixels wide: four for the initial date from xp, and four for the final date
    // from xp+134, above the two date edits of the same offsets.
    const P passosData[] = {{"btn_DataInicialRetroceAno", 0},  {"btn_DataInicialRetroceMes", 33},
                            {"btn_DataInicialAvancaMes", 66},  {"btn_DataInicialAvancaAno", 99},
                            {"btn_DataFiinalRetrocedeAno", 134}, {"btn_DataFinalRetrocedeMes", 167},
                            {"btn_DataFinalAvancaMes", 200},   {"btn_DataFinalAvancaAno", 233}};
    // The eight date steppers join block 1 first, and the rest of the period block follows.
    for (const P &pd : passosData)
        m_blocos[1] << botao(g, pd.nome, xp + pd.x, 32, 33, 15, 9);
    dtp_DataInicial = campoData(g, "dtp_DataInicial", xp, 49, 118);
    auto *ldf = rotulo(g, "lbl_DataFinal", xp + 118, 49, 16, 21, Qt::AlignCenter);
    dtp_DataFinal = campoData(g, "dtp_DataFinal", xp + 134, 49, 118);
    btn_MesAtual = botao(g, "btn_MesAtual", xp, 73, 132, 17);
    btn_JaneiroMesAtual = botao(g, "btn_JaneiroMesAtual", xp + 134, 73, 132, 17);
    // The two radio groups stand right of the dates at xp+270. aplicaIdioma widens them from 166
    // to 188 pixels in the languages whose side labels are hidden.
    gb_DataMovimentoEfetivacao = cria<QGroupBox>(g, "gb_DataMovimentoEfetivacao", xp + 270, 10, 166, 38);
    rb_DataMovimento = radio(gb_DataMovimentoEfetivacao, "rb_DataMovimento", 5, 12, 78, 20);
    rb_DataEfetivacao = radio(gb_DataMovimentoEfetivacao, "rb_DataEfetivacao", 84, 12, 78, 20);
    gb_ValorPrevistoRealizado = cria<QGroupBox>(g, "gb_ValorPrevistoRealizado", xp + 270, 52, 166, 38);
    rb_ValorPrevisto = radio(gb_ValorPrevistoRealizado, "rb_ValorPrevisto", 5, 12, 82, 20);
    rb_ValorRealizado = radio(gb_ValorPrevistoRealizado, "rb_ValorRealizado", 89, 12, 73, 20);
    // As designed: movement date and realised value.
    rb_DataMovimento->setChecked(true);
    rb_ValorRealizado->setChecked(true);
    m_blocos[1] << btn_TodoMovimentoCadastrado << btn_MovimentoAnoAtual << dtp_DataInicial << ldf << dtp_DataFinal
                << btn_MesAtual << btn_JaneiroMesAtual << gb_DataMovimentoEfetivacao << gb_ValorPrevistoRealizado;

    // subcategories and categories
    const auto bloco = [&](int indice, int x0, const char *lateralNome, const QString &codigo, const char *ini,
                           const char *sbtIni, const char *fim, const char *sbtFim, const char *conector,
                           const char *limpar, const char *todas) {
        // A block starts with its side label at x0, and the block's own controls start 13 pixels
        // to the right.
        QLabel *l = lateral(lateralNome, x0);
        const int x = x0 + 13;
        passos(indice, codigo, QStringLiteral("Inicial"), x, 56);
        passos(indice, codigo, QStringLiteral("Final"), x + 68, 56);
        QLineEdit *ei = edit(g, ini, x, 31, 38);
        auto *si = botaoRapido(g, sbtIni, x + 38, 31, 18, 21, QStyle::SP_FileDialogContentsView);
        auto *c = rotulo(g, conector, x + 56, 31, 12, 21, Qt::AlignCenter);
        QLineEdit *ef = edit(g, fim, x + 68, 31, 38);
        auto *sf = botaoRapido(g, sbtFim, x + 106, 31, 18, 21, QStyle::SP_FileDialogContentsView);
        QPushButton *bl = botao(g, limpar, x, 55, 124, 17, 9);
        QPushButton *bt = botao(g, todas, x, 74, 124, 17, 9);
        m_blocos[indice] << ei << si << c << ef << sf << bl << bt;
        // Returns the side label and the two code edits, the only parts of the block kept as
        // members.
        return std::pair{l, std::pair{ei, ef}};
    };
    // Subcategories start at 667 and categories at 803. Each block spans 13 + 124 pixels, so the
    // two meet with no overlap.
    auto sub = bloco(2, 667, "lbl_SubCategoria", QStringLiteral("SubCategoria"), "edt_SubCategoriaCodigoInicial",
                     "sbt_SubCategoriaPesquisaInicial", "edt_SubCategoriaCodigoFinal", "sbt_SubCategoriaPesquisaFinal",
                     "lbl_SubCategoriaFinal", "btn_LimparSubCategorias", "btn_TodasAsSubCategorias");
    lbl_SubCategoria = sub.first;
    edt_SubCategoriaCodigoInicial = sub.second.first;
    edt_SubCategoriaCodigoFinal = sub.second.second;
    auto cat = bloco(3, 803, "lbl_Categoria", QStringLiteral("Categoria"), "edt_CategoriaCodigoInicial",
                     "sbt_CategoriaPesquisaInicial", "edt_CategoriaCodigoFinal", "sbt_CategoriaPesquisaFinal",
                     "lbl_CategoriaFinal", "btn_LimparCategorias", "btn_TodasAsCategorias");
    lbl_Categoria = cat.first;
    edt_CategoriaCodigoInicial = cat.second.first;
    edt_CategoriaCodigoFinal = cat.second.second;
    // The six code edits right-align their text, as numbers.
    for (QLineEdit *e : {edt_ContaCodigoInicial, edt_ContaCodigoFinal, edt_SubCategoriaCodigoInicial,
                         edt_SubCategoriaCodigoFinal, edt_CategoriaCodigoInicial, edt_CategoriaCodigoFinal})
        e->setAlignment(Qt::AlignRight);

    // The query button stands outside the group, at the window's right edge beside it.
    bbt_MovimentoConsultar = botao(this, "bbt_MovimentoConsultar", 950, 54, 58, 90);
    bbt_MovimentoConsultar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    bbt_MovimentoConsultar->setIconSize(QSize(32, 32));
    // A sunken, disabled panel laid over the query button's lower part.
    pn_F2 = rotulo(this, "pn_F2", 969, 123, 23, 18, Qt::AlignCenter);
    pn_F2->setFrameShape(QFrame::Panel);
    pn_F2->setFrameShadow(QFrame::Sunken);
    pn_F2->setEnabled(false);
}

void TfrmMovimentoConsultaPeriodo::montaPalavras()
{
    // Three rows of four word edits, collected into edt_Contendo, edt_Ou and edt_Exceto, with
    // connector labels between the edits of a row.
    auto *g = gb_FiltrosMovimento = cria<QGroupBox>(this, "gb_FiltrosMovimento", 5, 143, 735, 102);
    g->setFont(fontePixels(10, true));
    const char *rotulos[] = {"lbl_MovimentoDescricaoFiltro", "lbl_MovimentoOuFiltro", "lbl_MovimentoExcetoFiltro"};
    const char *prefixos[] = {"edt_MovimentoContendoFiltro", "edt_MovimentoOuFiltro", "edt_MovimentoExcetoFiltro"};
    const char *conectores[3][3] = {{"Label2", "Label6", "Label5"},
                                    {"Label11", "Label12", "Label13"},
                                    {"Label7", "Label8", "Label9"}};
    QList<QLineEdit *> *listas[] = {&edt_Contendo, &edt_Ou, &edt_Exceto};
    // The edits stand 129 pixels apart: an edit 110 wide plus a connector label 19 wide, so 65 +
    // 129 = 194.
    const int xs[] = {65, 194, 323, 453};
    const int ys[] = {14, 44, 74};
    for (int linha = 0; linha < 3; ++linha) {
        rotulo(g, rotulos[linha], 4, ys[linha], 60, 21);
        for (int coluna = 0; coluna < 4; ++coluna) {
            const QByteArray nome = QByteArray(prefixos[linha]) + QByteArray::number(coluna + 1);
            QLineEdit *e = edit(g, nome.constData(), xs[coluna], ys[linha], 110);
            // Each word edit is limited to TamanhoMaximoPalavra characters.
            e->setMaxLength(TamanhoMaximoPalavra);
            // Descriptions are stored in capitals; the words are typed so.
            maiusculasAoDigitar(e);
            e->setToolTip(texto({"Digite o filtro desejado", "Type the wanted filter", "Introduzca el filtro deseado",
                                 "Tapez le filtre souhaité", "Digitare il filtro desiderato"},
                                idiomaDaJanela()));
            *listas[linha] << e;
            // Connectors go only between edits: three per row and none after the fourth edit.
            if (coluna < 3)
                rotulo(g, conectores[linha][coluna], xs[coluna] + 110, ys[linha], 19, 21, Qt::AlignCenter);
        }
    }
    // The reset button beside the words clears all twelve edits through
    // sbt_MovimentoFiltroCancelaClick.
    sbt_MovimentoFiltroCancela = botaoRapido(g, "sbt_MovimentoFiltroCancela", 567, 14, 38, 84, QStyle::SP_DialogResetButton);
    sbt_MovimentoFiltroCancela->setIconSize(QSize(24, 24));
    // The two boxes of this small group start checked, like every box made by caixaMarcada.
    gb_ConsiderarFiltro = cria<QGroupBox>(g, "gb_ConsiderarFiltro", 611, 9, 120, 90);
    chb_SaldoAnterior = caixaMarcada(gb_ConsiderarFiltro, "chb_SaldoAnterior", 6, 26, 112, 22);
    chb_SaldoPeriodo = caixaMarcada(gb_ConsiderarFiltro, "chb_SaldoPeriodo", 6, 56, 112, 22);
}

void TfrmMovimentoConsultaPeriodo::montaOpcoes()
{
    // Three buttons beside the word filters. FormShow disables them, and StatusBotoes enables them
    // only in state "1".
    btn_ResumoNaConsulta = botao(this, "btn_ResumoNaConsulta", 744, 149, 62, 28);
    btn_Filtro = botao(this, "btn_Filtro", 744, 180, 62, 28);
    btn_MaisMenos = botao(this, "btn_MaisMenos", 744, 212, 62, 28);
    chb_ComSaldoAnterior = caixaMarcada(this, "chb_ComSaldoAnterior", 809, 148, 148, 15);
    chb_Baixados = caixaMarcada(this, "chb_Baixados", 809, 163, 66, 15, 9);
    chb_NaoBaixados = caixaMarcada(this, "chb_NaoBaixados", 875, 163, 84, 15, 9);
    chb_ConsiderarNaoBaixadosNoSaldoAnterior =
        caixaMarcada(this, "chb_ConsiderarNaoBaixadosNoSaldoAnterior", 809, 178, 207, 15, 9);
    chb_ConsiderarNaoBaixadosNoSaldoAtual =
        caixaMarcada(this, "chb_ConsiderarNaoBaixadosNoSaldoAtual", 809, 192, 207, 15, 9);
    // Crédito and Débito start at their design column, x 959. arrumaOpcoes moves them again for
    // each language.
    chb_Credito = caixaMarcada(this, "chb_Credito", 959, 148, 57, 15);
    chb_Debito = caixaMarcada(this, "chb_Debito", 959, 163, 57, 15);
    // A narrow gap between box and caption: the translated captions need the
    // room.
    for (QCheckBox *c : {chb_ComSaldoAnterior, chb_Baixados, chb_NaoBaixados, chb_ConsiderarNaoBaixadosNoSaldoAnterior,
                         chb_ConsiderarNaoBaixadosNoSaldoAtual, chb_Credito, chb_Debito})
        c->setStyleSheet(QStringLiteral("QCheckBox { spacing: 2px; }"));

    // The signs in a column at the window's edge, the values right-aligned
    // before them with the room of the longest amount.
    const QFontMetrics fmSaldo(fontePixels(10, true));
    // The sign column is as wide as "( - )" in the bold 10-pixel font plus one pixel, and it ends
    // one pixel before the window's right edge.
    const int larguraSinal = fmSaldo.horizontalAdvance(QStringLiteral("( - )")) + 1;
    const int xSinal = width() - 1 - larguraSinal;
    const int larguraValor = LarguraValor(fmSaldo, QString()) + 2;
    // Each total line is a caption at 809, a value right-aligned to end one pixel before the sign
    // column, and a sign label. Only the value label is returned and kept.
    const auto linha = [&](const char *legenda, const char *valor, const char *sinal, int y) {
        rotulo(this, legenda, 809, y, 110, 12)->setFont(fontePixels(10, true));
        QLabel *v = rotulo(this, valor, xSinal - 1 - larguraValor, y, larguraValor, 12,
                           Qt::AlignRight | Qt::AlignVCenter);
        v->setFont(fontePixels(10, true));
        rotulo(this, sinal, xSinal, y, larguraSinal, 12, Qt::AlignCenter)->setFont(fontePixels(10, true));
        return v;
    };
    lbl_TotalCreditosValor = linha("lbl_TotalCreditos", "lbl_TotalCreditosValor", "Label1", 207);
    lbl_TotalDebitosValor = linha("lbl_TotalDebitos", "lbl_TotalDebitosValor", "Label15", 219);
    lbl_SaldoAnteriorValor = linha("lbl_SaldoAnterior", "lbl_SaldoAnteriorValor", "Label16", 231);
    rotulo(this, "Label17", 1010, 231, 4, 12);

    // bottom line
    const auto par = [this](const char *legenda, int x, int largura, const char *valor, int xv) {
        rotulo(this, legenda, x, 650, largura, 16);
        return rotulo(this, valor, xv, 650, 110, 16, Qt::AlignRight | Qt::AlignVCenter);
    };
    lbl_QuantidadeCategorias = par("lbl_Lancamentos", 8, 82, "lbl_QuantidadeCategorias", 30);
    // The entry count is moved to x 92, just after its caption (8 + 82 = 90), and left-aligned,
    // overriding the place par gave it.
    lbl_QuantidadeCategorias->setGeometry(92, 650, 70, 16);
    lbl_QuantidadeCategorias->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lbl_TotalDebitosPeriodo = par("lbl_DebitosPeriodo", 172, 100, "lbl_TotalDebitosPeriodo", 274);
    lbl_TotalCreditosPeriodo = par("lbl_CreditosPeriodo", 386, 100, "lbl_TotalCreditosPeriodo", 488);
    lbl_TotalSaldoPeriodo = par("lbl_SaldoPeriodo", 600, 96, "lbl_TotalSaldoPeriodo", 698);
    // par returns only the value, so the caption of the period balance is looked up by its name to
    // keep it as a member.
    lbl_SaldoPeriodo = findChild<QLabel *>(QStringLiteral("lbl_SaldoPeriodo"));
    lbl_TotalSaldo = par("lbl_SaldoAtual", 800, 104, "lbl_TotalSaldo", 906);
    // The three period values shrink from 110 to 96 pixels so each ends before the next caption:
    // 274 + 96 = 370, before 386, and 698 + 96 = 794, before 800. The final balance becomes 104
    // wide and ends at 1010.
    for (QLabel *valor : {lbl_TotalDebitosPeriodo, lbl_TotalCreditosPeriodo, lbl_TotalSaldoPeriodo})
        valor->resize(96, valor->height());
    lbl_TotalSaldo->resize(104, lbl_TotalSaldo->height());
    lbl_TotalDebitosPeriodo->setStyleSheet(QStringLiteral("color: red"));
    // The progress bar lies over the bottom line at the same height and starts hidden.
    gg_RegistrosPeriodo = cria<QProgressBar>(this, "gg_RegistrosPeriodo", 5, 648, 1007, 19);
    gg_RegistrosPeriodo->hide();
}

void TfrmMovimentoConsultaPeriodo::montaGrade()
{
    // The listing model sits on the data module's listing dataset, or on none when there is no
    // data module.
    ds_MovimentoConsulta = new ModeloListagemPeriodo(dmPrincipal ? dmPrincipal->cds_MovimentoConsulta : nullptr, this);
    ds_MovimentoConsulta->setObjectName(QStringLiteral("ds_MovimentoConsulta"));
    // The eleven columns in grid order. Their titles start as the Portuguese column of
    // TitulosColunas, and aplicaIdioma rewrites them by the same index.
    QStringList campos = {"MOV_DATMOV", "MOV_SUBCAT", "MOV_CODCAT", "IMAGEM", "MOV_DESMOV", "DEBITO",
                          "CREDITO", "MOV_SALDO", "BAIXADO", "MOV_CODCON", "MOV_OBSERVACAO"};
    QStringList titulos;
    for (const TextoIdiomas &t : TitulosColunas)
        titulos << QString::fromUtf8(t.p);
    ds_MovimentoConsulta->setColumns(campos, titulos);

    auto *g = dbg_MovimentoConsultaPeriodo = cria<QTableView>(this, "dbg_MovimentoConsultaPeriodo", 6, 245, 1005, 398);
    g->setModel(ds_MovimentoConsulta);
    g->setFont(fontePixels(13));
    g->horizontalHeader()->setFont(fontePixels(12));
    // Selected rows are drawn in white on the highlight.
    QPalette pg = g->palette();
    pg.setColor(QPalette::HighlightedText, Qt::white);
    g->setPalette(pg);
    // Whole rows, several at a time, so that linhasSelecionadas and the popup items can act on a
    // selection. The grid never edits in place.
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(18);
    IndicadorDeLinha(g);
    g->horizontalHeader()->setSectionsClickable(true);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Design widths of the eleven columns. The description, index 4, gets 447.
    int larguras[] = {73, 74, 49, 26, 447, 95, 95, 105, 74, 77, 200};
    // The dates and the amounts whole, at the longest a book holds; the
    // description gives up what they take, so the running balance stays in
    // sight.
    QFont negrito = g->font();
    negrito.setBold(true);
    // The date column and the three amount columns (5, 6, 7) are measured with their widest
    // content in the bold grid font.
    const std::pair<int, QString> maiores[] = {
        {0, QStringLiteral("30/12/2024")}, {5, MaiorValor()}, {6, MaiorValor()}, {7, MaiorValor()}};
    for (const auto &[c, valor] : maiores) {
        const int precisa = LarguraCelula(g, negrito, valor);
        // A column that needs more than its design width takes the difference from the
        // description: a balance needing 120 against 105 leaves the description 447 - 15 = 432.
        if (precisa > larguras[c]) {
            larguras[4] -= precisa - larguras[c];
            larguras[c] = precisa;
        }
    }
    for (int i = 0; i < 11; ++i)
        g->setColumnWidth(i, larguras[i]);
    // The pixels the description gave up, 447 minus its new width, are stored in the property
    // krvDescricaoCede.
    g->setProperty("krvDescricaoCede", 447 - larguras[4]);
    ColunasCabemTitulos(g);
    for (const auto &[c, valor] : maiores)
        ColunaCabeValor(g, c, valor);
    // A running balance past the longest entry takes its room from the
    // description too.
    ColunasEmVista(g, 4, 7);

    // No dataset behind it: kept for the summaries' chart of days.
    auto *semDados = new QObject(this);
    semDados->setObjectName(QStringLiteral("ds_DiaMesAnoDebitoCreditoSaldo"));
}

void TfrmMovimentoConsultaPeriodo::montaResumos()
{
    // Eighteen summary buttons: the second nine names repeat the first nine with "Conta" added.
    const char *nomes[] = {
        "btn_DiaDebitoCreditoSaldo", "btn_MesDebitoCreditoSaldo", "btn_AnoDebitoCreditoSaldo",
        "btn_SubCategoriaDebitoCreditoSaldo", "btn_CategoriaDebitoCreditoSaldo", "btn_SaldoPeriodo",
        "btn_SaldoMovimentoEfetivacao", "btn_PrevistoRealizadoSaldo", "btn_BaixadoNaoBaixadoSaldo",
        "btn_ContaDiaDebitoCreditoSaldo", "btn_ContaMesDebitoCreditoSaldo", "btn_ContaAnoDebitoCreditoSaldo",
        "btn_ContaSubCategoriaDebitoCreditoSaldo", "btn_ContaCategoriaDebitoCreditoSaldo", "btn_ContaSaldoPeriodo",
        "btn_ContaSaldoMovimentoEfetivacao", "btn_ContaPrevistoRealizadoSaldo", "btn_ContaBaixadoNaoBaixadoSaldo"};
    for (int i = 0; i < 18; ++i) {
        // Places, colour and actions come with the summaries' panel.
        QPushButton *b = botao(this, nomes[i], 6 + (i % 9) * 74, i < 9 ? 251 : 265, 73, 15, 11);
        b->hide();
        botoesResumo << b;
    }
    // The summary grid sits on the data module's summaries dataset, selects one read-only row at a
    // time, and stays hidden until its panel shows.
    ds_Resumos = new DataSetModel(dmPrincipal ? dmPrincipal->cds_Resumos : nullptr, this);
    ds_Resumos->setObjectName(QStringLiteral("ds_Resumos"));
    dbg_Resumos = cria<QTableView>(this, "dbg_Resumos", 6, 286, 735, 62);
    dbg_Resumos->setModel(ds_Resumos);
    dbg_Resumos->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbg_Resumos->setSelectionMode(QAbstractItemView::SingleSelection);
    dbg_Resumos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    IndicadorDeLinha(dbg_Resumos);
    dbg_Resumos->hide();
    sbt_ResumosImprime = botaoRapido(this, "sbt_ResumosImprime", 676, 149, 62, 47, QStyle::SP_FileDialogInfoView);
    sbt_ResumosExcel = botaoRapido(this, "sbt_ResumosExcel", 676, 196, 62, 47, QStyle::SP_FileDialogListView);
    sbt_ResumosImprime->hide();
    sbt_ResumosExcel->hide();
}

void TfrmMovimentoConsultaPeriodo::montaPaineis()
{
    // tally
    auto *t = gb_MaisMenos = cria<QGroupBox>(this, "gb_MaisMenos", 49, 286, 736, 100);
    rotulo(t, "lbl_MaisMenosMensagem1", 8, 8, 250, 16);
    lbl_Valor = rotulo(t, "lbl_Valor", 8, 28, 250, 18);
    rotulo(t, "lbl_MaisMenosMensagem2", 8, 50, 250, 16);
    botao(t, "btn_Mais", 262, 8, 40, 24, 14);
    botao(t, "btn_Menos", 262, 36, 40, 24, 14);
    botao(t, "btn_Limpar", 262, 64, 40, 24);
    // The statement box is read-only, disabled and always shows its vertical scroll bar.
    rt_Demonstrativo = cria<QTextEdit>(t, "rt_Demonstrativo", 310, 8, 420, 86);
    rt_Demonstrativo->setReadOnly(true);
    rt_Demonstrativo->setEnabled(false);
    rt_Demonstrativo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cria<QLabel>(t, "img_grid", 716, 4, 15, 15)->hide();
    t->hide();

    // replace panel: a row per kind, shown one at a time by the choice made
    auto *s = gb_Substituir = cria<QGroupBox>(this, "gb_Substituir", 0, 365, 947, 124);
    struct Opc
    {
        const char *radio;
        int x, y;
    };
    const Opc opcoes[] = {{"rb_DescricaoSubstituir", 8, 18},    {"rb_ValorSubstituir", 8, 42},
                          {"rb_ContaSubstituir", 8, 66},        {"rb_SubCategoriaSubstituir", 8, 90},
                          {"rb_CategoriaSubstituir", 130, 18},  {"rb_DataSubstituir", 130, 42},
                          {"rb_DebitoCreditoSubstituir", 130, 66}, {"rb_ObservacaoSubstituir", 130, 90}};
    // Eight radios in two columns of four, found later by name. None is kept as a member.
    for (const Opc &o : opcoes)
        cria<QRadioButton>(s, o.radio, o.x, o.y, 120, 20);
    // Each row lays its items from x 260, advancing by each item's width plus a 2-pixel gap. Every
    // item starts hidden and joins entradasSubstituir, which StatusBotoes hides in state "3".
    const auto linha = [this, s](std::initializer_list<std::pair<const char *, char>> itens) {
        int x = 260;
        for (const auto &[nome, tipo] : itens) {
            QWidget *w = nullptr;
            switch (tipo) {
            // Item kinds: e a long edit, c a code edit, m a money edit, s a look-up button, l a
            // caption, a a short connector, d a date, b a debit/credit combo.
            case 'e': w = edit(s, nome, x, 40, 250); x += 252; break;
            case 'c': w = edit(s, nome, x, 40, 80); x += 82; break;
            case 'm': w = cria<MoneyEdit>(s, nome, x, 40, 80, 21); w->setFont(fontePixels(13)); x += 82; break;
            case 's': w = botaoRapido(s, nome, x, 40, 21, 21, QStyle::SP_FileDialogContentsView); x += 24; break;
            case 'l': w = rotulo(s, nome, x, 40, 90, 21, Qt::AlignCenter); x += 92; break;
            case 'a': w = rotulo(s, nome, x, 40, 16, 21, Qt::AlignCenter); x += 18; break;
            case 'd': w = campoData(s, nome, x, 40, 110); x += 112; break;
            case 'b': {
                auto *c = cria<QComboBox>(s, nome, x, 40, 110, 21);
                // The two items are fixed texts, and aplicaIdioma writes no item texts into these
                // combos.
                c->addItems({QStringLiteral("DÉBITO"), QStringLiteral("CRÉDITO")});
                w = c;
                x += 112;
                break;
            }
            }
            w->hide();
            entradasSubstituir << w;
        }
    };
    linha({{"edt_DescricaoSubstituir", 'e'}, {"lbl_DescricaoSubstituirPor", 'l'}, {"edt_DescricaoSubstituirPor", 'e'}});
    linha({{"edt_ObservacaoSubstituir", 'e'}, {"lbl_ObservacaoSubstituirPor", 'l'}, {"edt_ObservacaoSubstituirPor", 'e'}});
    linha({{"edt_ValorSubstituir", 'm'}, {"lbl_ValorSubstituirPor", 'l'}, {"edt_ValorSubstituirPor", 'm'}});
    linha({{"edt_ContaSubstituir", 'c'}, {"sbt_ContaPesquisaSubstituir", 's'}, {"lbl_ContaSubstituirPor", 'l'},
           {"edt_ContaSubstituirPor", 'c'}, {"sbt_ContaPesquisaSubstituirPor", 's'}});
    linha({{"edt_CategoriaSubstituir", 'c'}, {"sbt_CategoriaPesquisaSubstituir", 's'},
           {"lbl_CategoriaSubstituirPor", 'l'}, {"edt_CategoriaSubstituirPor", 'c'},
           {"sbt_CategoriaPesquisaSubstituirPor", 's'}});
    linha({{"edt_SubCategoriaSubstituir", 'c'}, {"lbl_SubcategoriaSubstituirPor", 'l'},
           {"sbt_SubCategoriaPesquisaSubstituir", 's'}, {"edt_SubCategoriaSubstituirPor", 'c'},
           {"sbt_SubCategoriaPesquisaSubstituirPor", 's'}});
    linha({{"dtp_DataInicialSubstituir", 'd'}, {"lbl_DataIncialSubstituirADataFinalSubstituir", 'a'},
           {"dtp_DataFinalSubstituir", 'd'}, {"lbl_DataSubstituirPor", 'l'}, {"dtp_DataSubstituirPor", 'd'}});
    linha({{"cbo_DebitoOuCreditoSubstituir", 'b'}, {"lbl_DebitoOuCreditoSubstituirPor", 'l'},
           {"cbo_DebitoOuCreditoSubstituirPor", 'b'}});
    // Kept as a member because the constructor and FormShow switch its hint.
    edt_DescricaoSubstituir = s->findChild<QLineEdit *>(QStringLiteral("edt_DescricaoSubstituir"));
    botaoRapido(s, "sbt_MovimentoSubstituir", 890, 30, 48, 48, QStyle::SP_DialogApplyButton);
    s->hide();
    // The cancel button of the replace panel is a child of the window, outside the panel, and
    // starts hidden too.
    sbt_SubstituirCancelar = botaoRapido(this, "sbt_SubstituirCancelar", 960, 370, 49, 117, QStyle::SP_DialogCloseButton);
    sbt_SubstituirCancelar->hide();

    // entry editor
    auto *pg = pg_MovimentoCadastra = cria<QTabWidget>(this, "pg_MovimentoCadastra", 8, 474, 1005, 82);
    // The two pages are created without a parent, and addTab makes the tab widget their parent.
    tbs_MovimentoCadastra = new QWidget;
    tbs_MovimentoCadastra->setObjectName(QStringLiteral("tbs_MovimentoCadastra"));
    tbs_MovimentoObservacao = new QWidget;
    tbs_MovimentoObservacao->setObjectName(QStringLiteral("tbs_MovimentoObservacao"));
    pg->addTab(tbs_MovimentoCadastra, QString());
    pg->addTab(tbs_MovimentoObservacao, QString());
    struct Campo
    {
        const char *rotulo;
        const char *campo;
        char tipo;
        int largura;
        const char *pesquisa;
    };
    // The editor's fields laid left to right: a label above, the control below, and an optional
    // look-up button after it.
    const Campo campos[] = {
        {"lbl_DigitaConta", "edt_ContaCodigo", 'e', 50, "sbt_ContaPesquisa"},
        {"lbl_MovimentoData", "dtp_MovimentoData", 'd', 96, nullptr},
        {"lbl_EfetivacaoData", "dtp_EfetivacaoData", 'd', 96, nullptr},
        {"lbl_MovimentoParcelas", "edt_MovimentoParcelas", 'e', 36, nullptr},
        {"lbl_MovimentoSubCategoria", "edt_MovimentoSubCategoria", 'e', 44, "sbt_SubCategoriaPesquisa"},
        {"lbl_MovimentoCategoria", "edt_MovimentoCategoria", 'e', 44, "sbt_CategoriaPesquisa"},
        {"lbl_MovimentoDescricao", "edt_MovimentoDescricao", 'e', 236, nullptr},
        {"lbl_ValorPrevisto", "edt_MovimentoValorPrevisto", 'v', 80, "sbt_RepeteValorPrevisto"},
        {"lbl_ValorRealizado", "edt_MovimentoValorRealizado", 'v', 80, nullptr},
        {"lbl_MovimentoDebitoCredito", "cbo_MovimentoDebCre", 'c', 86, nullptr},
        {"lbl_BaixadoSimNao", "cbo_BaixadoSimNao", 'c', 60, nullptr},
    };
    int x = 4;
    for (const Campo &c : campos) {
        rotulo(tbs_MovimentoCadastra, c.rotulo, x, 2, c.largura + 20, 14);
        if (c.tipo == 'd') {
            campoData(tbs_MovimentoCadastra, c.campo, x, 18, c.largura);
        } else if (c.tipo == 'c') {
            auto *cb = cria<QComboBox>(tbs_MovimentoCadastra, c.campo, x, 18, c.largura, 21);
            // Two empty items. aplicaIdioma fills them from ItensDebitoCredito and
            // ItensBaixadoSimNao by index.
            cb->addItems({QString(), QString()});
            if (QLatin1String(c.campo) == QLatin1String("cbo_MovimentoDebCre"))
                cbo_MovimentoDebCre = cb;
            else
                cbo_BaixadoSimNao = cb;
        } else {
            // Value fields are MoneyEdit controls, right-aligned and starting at "0,00"; the other
            // fields are plain edits.
            QLineEdit *e = c.tipo == 'v' ? cria<MoneyEdit>(tbs_MovimentoCadastra, c.campo, x, 18, c.largura, 21)
                                         : edit(tbs_MovimentoCadastra, c.campo, x, 18, c.largura);
            e->setFont(fontePixels(13));
            if (c.tipo == 'v') {
                e->setAlignment(Qt::AlignRight);
                e->setText(QStringLiteral("0,00"));
            }
            // The entry's description is limited to 100 characters.
            if (QLatin1String(c.campo) == QLatin1String("edt_MovimentoDescricao"))
                e->setMaxLength(100);
        }
        // x moves by the width plus 1, then 19 for a look-up button, then 4 before the next field:
        // the account edit at 4, 50 wide, puts its button at 55 and the next field at 78.
        x += c.largura + 1;
        if (c.pesquisa) {
            QToolButton *b = botaoRapido(tbs_MovimentoCadastra, c.pesquisa, x, 18, 18, 21,
                                         QStyle::SP_FileDialogContentsView);
            // The button that repeats the expected value is built but hidden.
            if (QLatin1String(c.pesquisa) == QLatin1String("sbt_RepeteValorPrevisto"))
                b->hide();
            x += 19;
        }
        x += 4;
    }
    rt_Observacao = cria<QTextEdit>(tbs_MovimentoObservacao, "rt_Observacao", 4, 2, 990, 50);
    pg->hide();

    // search panel
    auto *b = gb_MovimentoPesquisaPeriodo = cria<QGroupBox>(this, "gb_MovimentoPesquisaPeriodo", 7, 562, 947, 76);
    cria<QRadioButton>(b, "rb_MovimentoPesquisaPorData", 8, 18, 110, 20);
    dtp_MovimentoPesquisaPorData = campoData(b, "dtp_MovimentoPesquisaPorData", 8, 42, 110);
    cria<QRadioButton>(b, "rb_MovimentoPesquisaPorValor", 126, 18, 190, 20);
    cria<MoneyEdit>(b, "edt_MovimentoPesquisaPorValorInicial", 126, 42, 84, 21)->setFont(fontePixels(13));
    rotulo(b, "lbl_ValorInicialAValorFinal", 210, 42, 18, 21, Qt::AlignCenter);
    cria<MoneyEdit>(b, "edt_MovimentoPesquisaPorValorFinal", 228, 42, 84, 21)->setFont(fontePixels(13));
    cria<QRadioButton>(b, "rb_MovimentoPesquisaPorSubCategoria", 322, 18, 130, 20);
    edit(b, "edt_MovimentoPesquisaPorSubCategoria", 322, 42, 80);
    botaoRapido(b, "sbt_MovimentoPesquisaPorSubCategoria", 403, 42, 21, 21, QStyle::SP_FileDialogContentsView);
    cria<QRadioButton>(b, "rb_MovimentoPesquisaPorCategoria", 458, 18, 120, 20);
    edit(b, "edt_MovimentoPesquisaPorCategoria", 458, 42, 80);
    botaoRapido(b, "sbt_MovimentoPesquisaPorCategoria", 539, 42, 21, 21, QStyle::SP_FileDialogContentsView);
    cria<QRadioButton>(b, "rb_MovimentoPesquisaPorDescricao", 584, 18, 120, 20);
    edit(b, "edt_MovimentoPesquisaPorDescricao", 584, 42, 130);
    cria<QRadioButton>(b, "rb_MovimentoPesquisaPorObservacao", 722, 18, 130, 20);
    edit(b, "edt_MovimentoPesquisaPorObservacao", 722, 42, 150);
    botaoRapido(b, "sbt_MovimentoPesquisaDataDescricaoValor", 890, 18, 48, 48, QStyle::SP_DialogApplyButton);
    b->hide();
    sbt_MovimentoPesquisaPeriodoCancelar =
        botaoRapido(this, "sbt_MovimentoPesquisaPeriodoCancelar", 960, 569, 49, 67, QStyle::SP_DialogCloseButton);
    sbt_MovimentoPesquisaPeriodoCancelar->hide();
}

void TfrmMovimentoConsultaPeriodo::montaPopup()
{
    // The grid's pop-up menu. Its items are created without texts, and aplicaIdioma gives them
    // captions and hints by object name.
    ppm_BaixarEstornarLancamento = new QMenu(this);
    ppm_BaixarEstornarLancamento->setObjectName(QStringLiteral("ppm_BaixarEstornarLancamento"));
    ppm_BaixarEstornarLancamento->setToolTipsVisible(true);
    const char *itens[] = {"Duplicar1", "Baixar1", "EstornarBaixa1", "ExcluirLancamentosSelecionados1",
                           "EmitirRecibo1", "Vincularimagemaolancamento1",
                           "CorrigeDiferenaentreValorPrevistoeValorRealizado1", "SelecionarTodososRegistros1",
                           "ExcluiImagensdosLancamentos1"};
    // The item order is load-bearing: HabilitaPoupopMenu and the pop-up handler reach items by
    // index, for example index 4 for EmitirRecibo1.
    for (const char *nome : itens) {
        auto *a = new QAction(ppm_BaixarEstornarLancamento);
        a->setObjectName(QLatin1String(nome));
        ppm_BaixarEstornarLancamento->addAction(a);
        itensPopup << a;
    }
    // The last item, ExcluiImagensdosLancamentos1, is kept as a member and stays hidden.
    ExcluiImagensdosLancamentos1 = itensPopup.last();
    ExcluiImagensdosLancamentos1->setVisible(false);
    // Before each showing, the handler sets which items are visible from the current selection.
    connect(ppm_BaixarEstornarLancamento, &QMenu::aboutToShow, this,
            &TfrmMovimentoConsultaPeriodo::ppm_BaixarEstornarLancamentoPopup);
    dbg_MovimentoConsultaPeriodo->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu opens where the grid was right-clicked, mapped from the viewport to global
    // coordinates.
    connect(dbg_MovimentoConsultaPeriodo, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        ppm_BaixarEstornarLancamento->popup(dbg_MovimentoConsultaPeriodo->viewport()->mapToGlobal(p));
    });
}

// --- texts and layout by language ----------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::aplicaIdioma(const QString &id)
{
    // The design texts are the Portuguese ones, written once when the window
    // is built; a language writes only the texts it has of its own, so the
    // values the show put into the result labels stay.
    const bool desenho = !m_textosDeDesenho;
    // Only the first call counts as the design pass, and every later call is a language switch.
    m_textosDeDesenho = true;
    // The first call tests the Portuguese column whatever id is, since the window is first built
    // in Portuguese.
    const QString coluna = desenho ? QStringLiteral("P") : id;
    for (int i = 0; i < QuantidadeComponentes; ++i) {
        const Componente &c = Componentes[i];
        QObject *o = findChild<QObject *>(QLatin1String(c.nome));
        if (!o)
            continue;
        // A caption is written only when the chosen column has one. After the design pass the
        // Portuguese column writes nothing, so a switch to "P" leaves every table text as the last
        // language left it.
        const bool temLegenda = !c.legenda.em(coluna).isNull() && (desenho || coluna != QLatin1String("P"));
        const bool temDica = !c.dica.em(coluna).isNull() && (desenho || coluna != QLatin1String("P"));
        const QString legenda = quebrasDeLinha(texto(c.legenda, id));
        const QString dica = quebrasDeLinha(texto(c.dica, id));
        if (temLegenda) {
            // The caption goes where the control keeps it: a button's text, a label's text, a
            // group's title, an action's text, or the tab text for the editor's two pages.
            if (auto *b = qobject_cast<QAbstractButton *>(o))
                b->setText(legenda);
            else if (auto *l = qobject_cast<QLabel *>(o))
                l->setText(legenda);
            else if (auto *g = qobject_cast<QGroupBox *>(o))
                g->setTitle(legenda);
            else if (auto *a = qobject_cast<QAction *>(o))
                a->setText(legenda);
            else if (o == tbs_MovimentoCadastra || o == tbs_MovimentoObservacao)
                pg_MovimentoCadastra->setTabText(pg_MovimentoCadastra->indexOf(static_cast<QWidget *>(o)), legenda);
        }
        if (temDica) {
            if (auto *w = qobject_cast<QWidget *>(o))
                w->setToolTip(dica);
            else if (auto *a = qobject_cast<QAction *>(o)) {
                // An action without a hint of its own would show its caption.
                a->setToolTip(dica.isEmpty() ? QStringLiteral(" ") : dica);
                a->setStatusTip(dica);
            }
        }
    }
    // The word edits get their hint in every language, from a table of their own rather than from
    // Componentes.
    for (QLineEdit *e : edt_Contendo + edt_Ou + edt_Exceto)
        e->setToolTip(texto({"Digite o filtro desejado", "Type the wanted filter", "Introduzca el filtro deseado",
                             "Tapez le filtre souhaité", "Digitare il filtro desiderato"},
                            id));
    const QStringList passosNomes = {"Primeiro", "Retrocede", "Avanca", "Ultimo"};
    // Hints for the steppers, indexed by register and step. The Inicial and Final buttons share
    // the same four hints.
    const TextoIdiomas dicasPasso[3][4] = {
        {{"Vai para a primeira conta", "First account", "Primera cuenta", "Premier compte", "Primo conto"},
         {"Vai para a conta anterior", "Previous account", "Cuenta anterior", "Compte précédent", "Conto precedente"},
         {"Vai para a próxima conta", "Next account", "Siguiente cuenta", "Compte suivant", "Conto successivo"},
         {"Vai para a última conta", "Last account", "Última cuenta", "Dernier compte", "Ultimo conto"}},
        {{"Vai para a primeira subcategoria", "First subcategory", "Primera subcategoría", "Première sous-catégorie",
          "Prima sottocategoria"},
         {"Vai para a subcategoria anterior ", "Previous subcategory", "Subcategoría anterior",
          "Sous-catégorie précédente", "Sottocategoria precedente"},
         {"Vai para a próxima subcategoria", "Next subcategory", "Siguiente subcategoría", "Sous-catégorie suivante",
          "Sottocategoria successiva"},
         {"Vai para a última subcategoria", "Last subcategory", "Última subcategoría", "Dernière sous-catégorie",
          "Ultima sottocategoria"}},
        {{"Vai para a primeira categoria", "First category", "Primera categoría", "Première catégorie",
          "Prima categoria"},
         {"Vai para a categoria anterior ", "Previous category", "Categoría anterior", "Catégorie précédente",
          "Categoria precedente"},
         {"Vai para a próxima categoria", "Next category", "Siguiente categoría", "Catégorie suivante",
          "Categoria successiva"},
         {"Vai para a última categoria", "Last category", "Última categoría", "Dernière catégorie",
          "Ultima categoria"}}};
    const QStringList codigos = {"Conta", "SubCategoria", "Categoria"};
    // The names are rebuilt as montaFiltro's passos built them, and a name without a button is
    // skipped.
    for (int c = 0; c < 3; ++c)
        for (const QString fim : {QStringLiteral("Inicial"), QStringLiteral("Final")})
            for (int i = 0; i < 4; ++i)
                if (auto *b = findChild<QPushButton *>(QLatin1String("btn_") + codigos[c] + fim + passosNomes[i]))
                    b->setToolTip(texto(dicasPasso[c][i], id));

    setWindowTitle(TituloTela(texto(TituloJanela, id)));
    // Column titles by index, the same index montaGrade used to set them.
    for (int i = 0; i < 11; ++i)
        ds_MovimentoConsulta->setTitle(i, texto(TitulosColunas[i], id));
    dbg_MovimentoConsultaPeriodo->setToolTip(texto(DicaGrade, id));
    for (int i = 0; i < 4; ++i)
        botoesNavegador[i]->setToolTip(texto(DicasNavegador[i], id));
    // Each of the editor's two combos holds exactly two items.
    for (int i = 0; i < 2; ++i) {
        cbo_MovimentoDebCre->setItemText(i, texto(ItensDebitoCredito[i], id));
        cbo_BaixadoSimNao->setItemText(i, texto(ItensBaixadoSimNao[i], id));
    }

    // The side labels: vertical in Portuguese and Spanish; elsewhere hidden,
    // their blocks moved left into the space they leave. They all start
    // below the group's title: the six letters of the Spanish "Cuenta" fit
    // the frame from there too, and higher up its "C" would stand on the
    // title's.
    QLabel *laterais[] = {lbl_Conta, lbl_Data, lbl_SubCategoria, lbl_Categoria};
    // mostra is whether the new language shows the side labels, and mostrava is whether the
    // layout's last language did. Blocks move 10 pixels right when the labels appear and 10 left
    // when they hide, and only when this changes, so repeated calls do not shift them further.
    const bool mostra = id == QLatin1String("P") || id == QLatin1String("E");
    const bool mostrava = m_idiomaLayout == QLatin1String("P") || m_idiomaLayout == QLatin1String("E");
    for (int i = 0; i < 4; ++i) {
        // A hidden label still gets the Portuguese text, so a later switch to "P" or "E" finds a
        // text in place.
        laterais[i]->setText(quebrasDeLinha(texto(RotulosLaterais[i], mostra ? id : QStringLiteral("P"))));
        laterais[i]->setVisible(mostra);
        if (mostra != mostrava)
            for (QWidget *w : m_blocos[i])
                w->move(w->x() + (mostra ? 10 : -10), w->y());
    }
    // The radio pairs' places of English, French and Italian reach further
    // right, into the space of the hidden side labels.
    for (QGroupBox *g : {gb_DataMovimentoEfetivacao, gb_ValorPrevistoRealizado})
        g->resize(mostra ? 166 : 188, g->height());
    // Recorded before the layoutPar calls, which read it to choose the pair's places.
    m_idiomaLayout = id;
    // Each pair is laid out from its checked radio, or from its second radio when the first is not
    // checked.
    layoutPar(rb_DataMovimento->isChecked() ? rb_DataMovimento : rb_DataEfetivacao);
    layoutPar(rb_ValorPrevisto->isChecked() ? rb_ValorPrevisto : rb_ValorRealizado);
    arrumaOpcoes();
    // Every button and label caption is fitted to its control again after the texts changed.
    for (QAbstractButton *b : findChildren<QAbstractButton *>())
        ajustaFonte(b);
    for (QLabel *l : findChildren<QLabel *>())
        ajustaFonte(l);
}

namespace {

// The width a check box needs for its caption in its design font.
int larguraCaixa(QCheckBox *c)
{
    // Measured at the design pixel size when ajustaFonte has recorded one, so a box whose font was
    // already shrunk is measured at full size.
    QFont f = c->font();
    const QVariant desenho = c->property("krvPixelsDesenho");
    if (desenho.isValid())
        f.setPixelSize(desenho.toInt());
    QStyleOptionButton opcao;
    opcao.initFrom(c);
    // The left edge of the contents rectangle is where the caption starts: the indicator plus its
    // spacing.
    const int caixa = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opcao, c).x();
    // The "&" of a mnemonic takes no room, and two pixels are added as slack.
    return caixa + QFontMetrics(f).horizontalAdvance(QString(c->text()).remove(QLatin1Char('&'))) + 2;
}

} // namespace

// The option boxes of "Baixados" take the row they share with "Débito"
// as far as their captions need; where "Crédito" and "Débito" no longer fit
// at its end, the two move up beside "Com Saldo Anterior". The two long
// "Considerar" captions drop the bold where it does not fit the column.
void TfrmMovimentoConsultaPeriodo::arrumaOpcoes()
{
    // The option column runs from 809 to 1016, 207 pixels. Crédito's design column is 959.
    constexpr int Esquerda = 809;
    constexpr int Direita = 1016;
    constexpr int DesenhoCredito = 959;
    // Each box first tries bold again, so a language with shorter captions gets the bold back
    // after one without it.
    for (QCheckBox *c : {chb_ConsiderarNaoBaixadosNoSaldoAnterior, chb_ConsiderarNaoBaixadosNoSaldoAtual}) {
        QFont f = c->font();
        f.setBold(true);
        c->setFont(f);
        if (larguraCaixa(c) > Direita - Esquerda) {
            f.setBold(false);
            c->setFont(f);
        }
    }
    const int baixados = larguraCaixa(chb_Baixados);
    const int naoBaixados = larguraCaixa(chb_NaoBaixados);
    // Baixados and Não baixados sit side by side on the row at y 163, each as wide as its caption.
    chb_Baixados->setGeometry(Esquerda, 163, baixados, 15);
    chb_NaoBaixados->setGeometry(Esquerda + baixados, 163, naoBaixados, 15);
    const int fimLinha = Esquerda + baixados + naoBaixados;
    const int credito = qMax(larguraCaixa(chb_Credito), larguraCaixa(chb_Debito));
    // When the row leaves room for the wider of Crédito and Débito, the pair stays stacked at x,
    // between fimLinha and the edge. With fimLinha 949 and a width of 50 the limit is 966, so x
    // stays at 959; with fimLinha 970 and a width of 40, x becomes 970.
    if (fimLinha <= Direita - credito) {
        const int x = qBound(fimLinha, DesenhoCredito, Direita - credito);
        chb_ComSaldoAnterior->setGeometry(Esquerda, 148, x - Esquerda, 15);
        chb_Credito->setGeometry(x, 148, Direita - x, 15);
        chb_Debito->setGeometry(x, 163, Direita - x, 15);
        return;
    }
    // Otherwise both go on the top row, Débito flush with the right edge and Crédito just before
    // it, and Com Saldo Anterior keeps only the room left of them.
    const int debito = larguraCaixa(chb_Debito);
    const int soCredito = larguraCaixa(chb_Credito);
    chb_Debito->setGeometry(Direita - debito, 148, debito, 15);
    chb_Credito->setGeometry(Direita - debito - soCredito, 148, soCredito, 15);
    chb_ComSaldoAnterior->setGeometry(Esquerda, 148, chb_Credito->x() - Esquerda, 15);
}

void TfrmMovimentoConsultaPeriodo::ajustaFonte(QWidget *b)
{
    auto *botao = qobject_cast<QAbstractButton *>(b);
    auto *rotulo = qobject_cast<QLabel *>(b);
    const QString legenda = botao ? botao->text() : rotulo ? rotulo->text() : QString();
    // Empty and multi-line captions, such as the vertical side labels, and controls without width
    // are left as they are.
    if (legenda.isEmpty() || legenda.contains(QLatin1Char('\n')) || b->width() <= 0)
        return;
    // A caption that does not fit its control gets a smaller font, starting
    // again from the design size at every change: down to nine pixels
    // (seven points) for the captions of boxes, radios and labels, down to
    // seven for the small step buttons of the period.
    const int MenorFonte = botao && !qobject_cast<QCheckBox *>(b) && !qobject_cast<QRadioButton *>(b) ? 7 : 9;
    QFont f = b->font();
    QVariant desenho = b->property("krvPixelsDesenho");
    // The design size is recorded on the first call as the property krvPixelsDesenho. Every later
    // call starts again from it, so a caption can also grow back.
    if (!desenho.isValid()) {
        // A font sized in points reports a pixel size of -1, so QFontInfo gives the size it really
        // draws at.
        desenho = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
        b->setProperty("krvPixelsDesenho", desenho);
    }
    int pixels = desenho.toInt();
    // The room left beside the text: 2 pixels for labels and 10 for push buttons. Boxes and radios
    // take their indicator's offset plus 2, and tool buttons with the text under the icon take 6.
    int margem = rotulo ? 2 : 10;
    if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b)) {
        QStyleOptionButton opcao;
        opcao.initFrom(b);
        const bool caixa = qobject_cast<QCheckBox *>(b) != nullptr;
        margem = b->style()->subElementRect(caixa ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents,
                                            &opcao, b).x() + 2;
    }
    else if (auto *t = qobject_cast<QToolButton *>(b); t && t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
        margem = 6;
    QString texto = legenda;
    if (botao)
        texto.remove(QLatin1Char('&'));
    f.setPixelSize(pixels);
    // Shrinks one pixel at a time. A 10-pixel caption 70 wide on a 75-pixel push button (70 + 10 >
    // 75) tries 9 and then smaller, and stops at 7 even if it still does not fit.
    while (pixels > MenorFonte && QFontMetrics(f).horizontalAdvance(texto) + margem > b->width())
        f.setPixelSize(--pixels);
    b->setFont(f);
}

// --- show and close ------------------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // FormShow runs only on the first show, so hiding and showing the window again does not reset
    // the query.
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TfrmMovimentoConsultaPeriodo::FormShow()
{
    // dmPrincipal is used without a null check below, so the data module must exist before the
    // window is shown.
    TdmPrincipal *dm = dmPrincipal;
    const QString id = idiomaDaJanela();
    ConsultaAtual &c = m_consulta;
    // 1. a fresh current query
    c.reiniciaEstado();
    // 2. the first category and subcategory
    for (ClientDataSet *d : {dm->cds_CategoriaCadastra, dm->cds_SubCategoriaCadastra})
        if (!d->isActive())
            d->open();
    // Both registers go to their first row.
    dm->cds_CategoriaCadastra->first();
    dm->cds_SubCategoriaCadastra->first();
    // "S" only when the subcategory register's first row has the code text "0". An empty register
    // gives "N".
    c.ExisteSubcategoriaZero = !dm->cds_SubCategoriaCadastra->isEmpty()
                                       && dm->cds_SubCategoriaCadastra->asString(QStringLiteral("SUB_CODIGO"))
                                              == QLatin1String("0")
                                   ? QStringLiteral("S")
                                   : QStringLiteral("N");
    // 3. the hint of the description to replace switched on
    edt_DescricaoSubstituir->setToolTip(edt_DescricaoSubstituir->property("krvDicaDesligada").toString());
    // 4. summary and order
    c.TipoResumo = 1;
    c.UltimoTipoResumo = 0;
    c.OrdemConsulta = QStringLiteral("MOV_DATMOV_ASC");
    c.SinalAcumulado.clear();
    c.ValorAcumulado = 0;
    lbl_Valor->move(8, 28);
    // 5. the account register's row; nothing queried
    ClientDataSet *contas = dm->cds_ContaCadastra;
    if (!contas->isActive())
        contas->open();
    // The account register's current row is saved here, or -1 when the register is empty.
    // FormClose returns the register to it.
    PosicaoContaCadastra = contas->isEmpty() ? -1 : contas->bookmark();
    // The listing is closed, so nothing shows until a query runs, and state "0" zeroes the totals
    // and hides the editor.
    dm->cds_MovimentoConsulta->close();
    StatusBotoes(QStringLiteral("0"));
    // 6. today
    const QDate hoje = Principal::Agora().date();
    c.AnoCorrente = hoje.year();
    c.MesCorrente = hoje.month();
    c.DiaCorrente = hoje.day();
    // 7. the period buttons
    const BotoesPeriodo legendas = LegendasBotoesPeriodo(hoje, id);
    btn_JaneiroMesAtual->setText(legendas.janeiroMesAtual);
    btn_MovimentoAnoAtual->setText(legendas.anoAtual);
    btn_MesAtual->setText(legendas.mesAtual);
    // 8. the current month as period; the search date today
    const PeriodoConsulta periodo = PeriodoDoMes(hoje);
    dtp_DataInicial->setDate(periodo.inicial);
    dtp_DataFinal->setDate(periodo.final);
    dtp_MovimentoPesquisaPorData->setDate(hoje);
    // 9.
    gb_FiltrosMovimento->show();
    negrito(rb_DataMovimento, true);
    dbg_MovimentoConsultaPeriodo->setEnabled(false);
    dbg_Resumos->hide();
    // The summary grid is moved to y 181 while it stays hidden.
    dbg_Resumos->move(dbg_Resumos->x(), 181);
    // 10. the accounts
    Parametros parametros(dm);
    // Without a fixed initial account in the parameters, both edits take the code of the
    // register's current row, or blank when it is empty. Otherwise they take the saved fixed pair.
    if (parametros.contaFixaInicial() <= 0) {
        const QString codigo = contas->isEmpty() ? QString() : contas->asString(QStringLiteral("CON_CODIGO"));
        edt_ContaCodigoInicial->setText(codigo);
        edt_ContaCodigoFinal->setText(codigo);
    } else {
        edt_ContaCodigoInicial->setText(QString::number(parametros.contaFixaInicial()));
        edt_ContaCodigoFinal->setText(QString::number(parametros.contaFixaFinal()));
    }
    // 11.
    bbt_MovimentoConsultar->setFocus();
    rt_Observacao->clear();
    btn_Filtro->setEnabled(false);
    btn_ResumoNaConsulta->setEnabled(false);
    btn_MaisMenos->setEnabled(false);
    // 12. one period button less in December and in January
    if (legendas.escondeAnoAtual) {
        btn_MovimentoAnoAtual->hide();
        btn_TodoMovimentoCadastrado->resize(btn_MovimentoAnoAtual->geometry().right() - btn_TodoMovimentoCadastrado->x() + 1,
                                            btn_TodoMovimentoCadastrado->height());
    }
    if (legendas.escondeJaneiroMesAtual) {
        btn_JaneiroMesAtual->hide();
        btn_MesAtual->resize(btn_JaneiroMesAtual->geometry().right() - btn_MesAtual->x() + 1, btn_MesAtual->height());
    }
    // 13.
    c.FimDeMesDataFinal = QStringLiteral("S");
    dbg_MovimentoConsultaPeriodo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // 14. the radio pairs from the saved defaults
    const Filtros filtros = parametros.filtros();
    // Each radio is set from the saved filters. Turning on an unchecked radio runs regraRadio,
    // which calls Recalcula, and Recalcula returns at once unless the query state is "S".
    for (const auto &[posicao, radio] : radiosDosFiltros()) {
        const bool ligado = filtros.ligado(posicao);
        marcaRadio(radio, ligado);
        if (ligado) {
            // Checked already at design: no click, but the caption and the
            // pair's place as the click would leave them.
            negrito(radio, true);
            negrito(parDe(radio), false);
            layoutPar(radio);
        }
    }
    // 15. the option boxes, each change running its rule
    m_opcoes.marcaDosFiltros(filtros);
    // 16. texts and layout of the language; the bottom line for its captions
    aplicaIdioma(id);
    // The bottom line is placed after aplicaIdioma, since its captions' lengths depend on the
    // language.
    posicionaRotulosPeriodo(true);
    // 17.
    c.TituloOrdemConsulta = dbg_MovimentoConsultaPeriodo->toolTip();
    // 18.
    PassaParaCampo(edt_ContaCodigoInicial);
    MudaCorEdit(edt_ContaCodigoInicial);
}

void TfrmMovimentoConsultaPeriodo::closeEvent(QCloseEvent *event)
{
    // When SaiPeloBotao handles the event, closeEvent returns without accepting it or running
    // FormClose.
    if (SaiPeloBotao(event, sbt_MovimentoSair))
        return;
    if (!m_fechado)
        FormClose();
    event->accept();
}

void TfrmMovimentoConsultaPeriodo::reject()
{
    // Esc and the window manager's close do not leave the window: Sair does.
}

void TfrmMovimentoConsultaPeriodo::FormClose()
{
    // Set first, so the destructor does not run FormClose a second time.
    m_fechado = true;
    // The program's open query is cleared only while it is this window's query.
    if (ConsultaAberta() == &m_consulta)
        DefineConsultaAberta(nullptr);
    if (dmPrincipal && PosicaoContaCadastra >= 0) {
        ClientDataSet *contas = dmPrincipal->cds_ContaCadastra;
        // The register returns to the row saved by FormShow, but only while the dataset is open
        // and the bookmark is still valid.
        if (contas->isActive() && contas->bookmarkValid(PosicaoContaCadastra))
            contas->gotoBookmark(PosicaoContaCadastra);
    }
    if (frmMovimentoConsultaPeriodo == this)
        frmMovimentoConsultaPeriodo = nullptr;
}

// --- screen states and popup -----------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::StatusBotoes(const QString &estado)
{
    // The editor goes back to its first tab even for an unknown state.
    pg_MovimentoCadastra->setCurrentIndex(0);
    static const QStringList codigos = {"0", "1", "2", "3", "4"};
    // The five states are "0" to "4", and any other text returns here. "1" enables the toolbar and
    // the query buttons, "4" enables only Gravar and Cancelar and disables the grid, "2" may show
    // the search panel, and "3" hides the replace entries.
    const int e = int(codigos.indexOf(estado));
    if (e < 0)
        return;
    if (e == 2 || e == 3)
        for (QPushButton *b : {btn_ResumoNaConsulta, btn_Filtro, btn_MaisMenos})
            b->setEnabled(false);

    // The toolbar: on only while a listing is browsed, but the exits.
    for (QToolButton *b : {sbt_MovimentoIncluir, sbt_MovimentoEditar, sbt_MovimentoExcluir, sbt_MovimentoDuplica,
                           sbt_MovimentoImprimir, sbt_ExportaExcel, sbt_SubstituiDescricao, sbt_MovimentoBaixar,
                           sbt_MovimentoVinculaImagens, sbt_Recibo, sbt_MovimentoGraficos})
        b->setEnabled(e == 1);
    // The quick receipt writes receipts: only with the receipts' right.
    if (!TemDireito(QStringLiteral("Recibo1")))
        sbt_Recibo->setEnabled(false);
    sbt_MovimentoGravar->setEnabled(e == 4);
    sbt_MovimentoCancelar->setEnabled(e == 1 || e == 4);
    // In state "2" Pesquisar keeps whatever enabled state it had.
    if (e != 2)
        sbt_MovimentoPesquisar->setEnabled(e == 1);
    // Sair is enabled in states "0" and "1", disabled in "4", and left as it was in "2" and "3".
    if (e == 0 || e == 1 || e == 4)
        sbt_MovimentoSair->setEnabled(e != 4);
    // The query button is disabled while browsing or editing. States "0", "2" and "3" do not touch
    // it.
    if (e == 1 || e == 4) {
        bbt_MovimentoConsultar->setEnabled(false);
        dbn_MoivmentoConsultasPeriodo->setEnabled(e == 1);
    }
    if (e == 4)
        dbg_MovimentoConsultaPeriodo->setEnabled(false);
    for (QPushButton *b : {btn_ResumoNaConsulta, btn_Filtro, btn_MaisMenos})
        b->setEnabled(e == 1);
    // State "0" leaves the summary buttons as they were, and every other state enables them only
    // in "1".
    if (e != 0)
        for (QPushButton *b : botoesResumo)
            b->setEnabled(e == 1);
    if (e == 1)
        dbg_Resumos->setEnabled(true);
    if (e == 4)
        gb_MaisMenos->setEnabled(false);
    if (e >= 2)
        gb_FiltrosMovimento->setEnabled(false);
    // The five options are enabled only in state "1". From state "2" up the two Considerar options
    // are also disabled.
    if (e != 0)
        for (Opcao o : {Opcao::Credito, Opcao::Debito, Opcao::Baixados, Opcao::NaoBaixados, Opcao::ComSaldoAnterior})
            m_opcoes.habilita(o, e == 1);
    if (e >= 2) {
        m_opcoes.habilita(Opcao::ConsiderarNaoBaixadosNoSaldoAnterior, false);
        m_opcoes.habilita(Opcao::ConsiderarNaoBaixadosNoSaldoAtual, false);
    }
    if (e == 2) {
        const ClientDataSet *listagem = dmPrincipal->cds_MovimentoConsulta;
        // The search panel opens only over a listing that has rows.
        if (listagem->isActive() && !listagem->isEmpty())
            gb_MovimentoPesquisaPeriodo->show();
    }
    if (e == 3)
        for (QWidget *w : entradasSubstituir)
            w->hide();

    switch (e) {
    case 0:
        pg_MovimentoCadastra->hide();
        posicionaRotulosPeriodo(true);
        // State "0" writes "0,00" into every total and "0" into the entry count.
        for (QLabel *l : {lbl_TotalCreditosValor, lbl_TotalDebitosValor, lbl_SaldoAnteriorValor, lbl_TotalSaldo,
                          lbl_TotalDebitosPeriodo, lbl_TotalSaldoPeriodo, lbl_TotalCreditosPeriodo})
            l->setText(QStringLiteral("0,00"));
        lbl_QuantidadeCategorias->setText(QStringLiteral("0"));
        break;
    case 1:
        // In state "1" the two Considerar options are enabled only while Não baixados is checked,
        // and the one for the previous balance is unchecked and disabled again without Com Saldo
        // Anterior.
        if (m_opcoes.marcada(Opcao::NaoBaixados)) {
            m_opcoes.habilita(Opcao::ConsiderarNaoBaixadosNoSaldoAnterior, true);
            m_opcoes.habilita(Opcao::ConsiderarNaoBaixadosNoSaldoAtual, true);
        }
        if (!m_opcoes.marcada(Opcao::ComSaldoAnterior)) {
            m_opcoes.marca(Opcao::ConsiderarNaoBaixadosNoSaldoAnterior, false);
            m_opcoes.habilita(Opcao::ConsiderarNaoBaixadosNoSaldoAnterior, false);
        }
        break;
    case 4: {
        const ClientDataSet *listagem = dmPrincipal->cds_MovimentoConsulta;
        // The observation tab gets its marked caption only when ModoLancamentoPeriodo is not "I"
        // and the listing's current entry has an observation.
        const bool comObservacao = ModoLancamentoPeriodo != QLatin1String("I") && listagem->isActive()
                                   && !listagem->isEmpty()
                                   && !listagem->asString(QStringLiteral("MOV_OBSERVACAO")).isEmpty();
        pg_MovimentoCadastra->setTabText(1, texto(comObservacao ? AbaObservacaoMarcada : AbaObservacao, idiomaDaJanela()));
        break;
    }
    default:
        break;
    }
}

void TfrmMovimentoConsultaPeriodo::HabilitaPoupopMenu()
{
    // Every item is enabled, and then the receipt item follows the "Recibo1" right.
    for (QAction *a : itensPopup)
        a->setEnabled(true);
    itensPopup[4]->setEnabled(TemDireito(QStringLiteral("Recibo1"))); // EmitirRecibo1
    ClientDataSet *listagem = dmPrincipal->cds_MovimentoConsulta;
    // With exactly one row in the listing, that row becomes current and is selected. Items 6 and 7
    // are hidden then and shown otherwise.
    const bool umaLinha = listagem->isActive() && listagem->recordCount() == 1;
    if (umaLinha) {
        listagem->first();
        dbg_MovimentoConsultaPeriodo->selectionModel()->select(
            ds_MovimentoConsulta->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    itensPopup[6]->setVisible(!umaLinha);
    itensPopup[7]->setVisible(!umaLinha);
}

void TfrmMovimentoConsultaPeriodo::DesabilitaPoupopMenu()
{
    for (QAction *a : itensPopup)
        a->setEnabled(false);
}

int TfrmMovimentoConsultaPeriodo::linhasSelecionadas() const
{
    return int(dbg_MovimentoConsultaPeriodo->selectionModel()->selectedRows().size());
}

void TfrmMovimentoConsultaPeriodo::ppm_BaixarEstornarLancamentoPopup()
{
    // Items 4 and 5 show only with one selected row or none.
    const bool umaOuNenhuma = linhasSelecionadas() < 2;
    itensPopup[4]->setVisible(umaOuNenhuma);
    itensPopup[5]->setVisible(umaOuNenhuma);
}

void TfrmMovimentoConsultaPeriodo::sbt_MovimentoSairClick()
{
    // The query state and the search origin are cleared and the listing is closed before close()
    // sends the close event.
    m_consulta.EstadoConsulta.clear();
    OrigemPesquisa.clear();
    dmPrincipal->cds_MovimentoConsulta->close();
    close();
}

void TfrmMovimentoConsultaPeriodo::sbt_MovimentoFiltroCancelaClick()
{
    for (QLineEdit *e : edt_Contendo + edt_Ou + edt_Exceto)
        e->clear();
}

void TfrmMovimentoConsultaPeriodo::btn_ResumoNaConsultaClick()
{
    // Uses the hook's BotaoResumos action on the current summary type. ResumoNaConsulta uses
    // Reconstroi for the type it is given.
    if (ganchoResumos())
        ganchoResumos()(m_consulta, AcaoResumo::BotaoResumos, m_consulta.TipoResumo, m_painelResumos);
}

void TfrmMovimentoConsultaPeriodo::ResumoNaConsulta(int tipo)
{
    if (ganchoResumos())
        ganchoResumos()(m_consulta, AcaoResumo::Reconstroi, tipo, m_painelResumos);
}

void TfrmMovimentoConsultaPeriodo::Recalcula()
{
    relata(QStringLiteral("Recalcula"));
    // Before the first query, and while a re-query runs, a filter change
    // only changes the controls. Nor does a change made by a running query
    // (F2 runs one with the state "S") start another inside it.
    if (m_consulta.EstadoConsulta != QLatin1String("S") || m_consultaEmCurso)
        return;
    // "C" marks the re-query. A filter change arriving before the state is "S" again returns at
    // the check above.
    m_consulta.EstadoConsulta = QStringLiteral("C");
    fechaPainelAberto();
    if (gb_MaisMenos->isVisibleTo(this))
        gb_MaisMenos->hide();
    // The sequence number of the listing's current entry is kept before the listing is rebuilt.
    m_consulta.SequencialLembrado = int(SequencialAtual(dmPrincipal->cds_MovimentoConsulta));
    // The entry current before the change stays current, in any order,
    // while the new listing holds it.
    const QScopedValueRollback<int> retorno(m_retornoAposAcao, m_consulta.SequencialLembrado);
    executaConsulta();
}

void TfrmMovimentoConsultaPeriodo::MostraErro(const QString &texto)
{
    CaixaMensagem(ConsultaPeriodoTexts::texto(ConsultaPeriodoTexts::TituloMensagem, idiomaDaJanela()), texto, 64);
}

// --- the filter's boxes and radios --------------------------------------------------------------

QCheckBox *TfrmMovimentoConsultaPeriodo::caixa(Opcao opcao) const
{
    // Each option maps to its box. A value outside the enumeration gives null.
    switch (opcao) {
    case Opcao::SaldoAnterior: return chb_SaldoAnterior;
    case Opcao::SaldoPeriodo: return chb_SaldoPeriodo;
    case Opcao::ComSaldoAnterior: return chb_ComSaldoAnterior;
    case Opcao::Credito: return chb_Credito;
    case Opcao::Baixados: return chb_Baixados;
    case Opcao::NaoBaixados: return chb_NaoBaixados;
    case Opcao::Debito: return chb_Debito;
    case Opcao::ConsiderarNaoBaixadosNoSaldoAnterior: return chb_ConsiderarNaoBaixadosNoSaldoAnterior;
    case Opcao::ConsiderarNaoBaixadosNoSaldoAtual: return chb_ConsiderarNaoBaixadosNoSaldoAtual;
    }
    return nullptr;
}

void TfrmMovimentoConsultaPeriodo::sincronizaCaixa(Opcao opcao)
{
    QCheckBox *c = caixa(opcao);
    // The earlier value of the flag is saved and restored, so a nested call does not clear it
    // while an outer one is still writing.
    const bool antes = m_sincronizando;
    m_sincronizando = true;
    c->setChecked(m_opcoes.marcada(opcao));
    c->setEnabled(m_opcoes.habilitada(opcao));
    m_sincronizando = antes;
}

void TfrmMovimentoConsultaPeriodo::marcaCaixa(QCheckBox *c, bool marcada)
{
    // A reverse look-up from a box to its option. A box that is not an option box changes nothing.
    for (int i = 0; i < QuantidadeOpcoes; ++i)
        if (caixa(Opcao(i)) == c) {
            m_opcoes.marca(Opcao(i), marcada);
            return;
        }
}

QRadioButton *TfrmMovimentoConsultaPeriodo::parDe(QRadioButton *r) const
{
    if (r == rb_DataMovimento)
        return rb_DataEfetivacao;
    if (r == rb_DataEfetivacao)
        return rb_DataMovimento;
    if (r == rb_ValorPrevisto)
        return rb_ValorRealizado;
    // Any other radio, rb_ValorRealizado included, gets rb_ValorPrevisto as its partner.
    return rb_ValorPrevisto;
}

void TfrmMovimentoConsultaPeriodo::negrito(QWidget *w, bool n)
{
    QFont f = w->font();
    f.setBold(n);
    w->setFont(f);
    // Bold text is wider, so the caption is fitted again at once.
    ajustaFonte(w);
}

void TfrmMovimentoConsultaPeriodo::layoutPar(QRadioButton *r)
{
    // The places come from LayoutParRadio by the radio's name and the layout's language. A width
    // of 0 or less leaves the pair as it is.
    const LayoutRadio l = LayoutParRadio(r->objectName(), m_idiomaLayout);
    if (l.largura <= 0)
        return;
    // Only the second radio of a pair moves, and rb_DataMovimento may also be resized. Both
    // captions are then fitted again.
    QRadioButton *segundo = (r == rb_DataMovimento || r == rb_DataEfetivacao) ? rb_DataEfetivacao : rb_ValorRealizado;
    segundo->setGeometry(l.esquerda, segundo->y(), l.largura, segundo->height());
    if (l.larguraMovimento > 0)
        rb_DataMovimento->resize(l.larguraMovimento, rb_DataMovimento->height());
    ajustaFonte(segundo);
    ajustaFonte(parDe(segundo));
}

void TfrmMovimentoConsultaPeriodo::regraRadio(QRadioButton *r)
{
    relata(r->objectName());
    // A checked radio unchecks its partner and takes the bold caption. Recalcula runs either way.
    if (r->isChecked()) {
        QRadioButton *par = parDe(r);
        par->setChecked(false);
        negrito(r, true);
        negrito(par, false);
        layoutPar(r);
    }
    Recalcula();
}

std::array<std::pair<Filtros::Posicao, QRadioButton *>, 4> TfrmMovimentoConsultaPeriodo::radiosDosFiltros() const
{
    return {{{Filtros::DataMovimento, rb_DataMovimento},
             {Filtros::DataEfetivacao, rb_DataEfetivacao},
             {Filtros::ValorPrevisto, rb_ValorPrevisto},
             {Filtros::ValorRealizado, rb_ValorRealizado}}};
}

void TfrmMovimentoConsultaPeriodo::marcaRadio(QRadioButton *r, bool marcado)
{
    // Turning a radio off only unchecks it and clears the bold, and no query runs.
    if (!marcado) {
        r->setChecked(false);
        negrito(r, false);
        return;
    }
    // Turning on a radio that is already checked does nothing, not even Recalcula.
    if (r->isChecked())
        return;
    r->setChecked(true);
    regraRadio(r);
}

void TfrmMovimentoConsultaPeriodo::rb_DataMovimentoClick() { regraRadio(rb_DataMovimento); }
void TfrmMovimentoConsultaPeriodo::rb_DataEfetivacaoClick() { regraRadio(rb_DataEfetivacao); }
void TfrmMovimentoConsultaPeriodo::rb_ValorPrevistoClick() { regraRadio(rb_ValorPrevisto); }
void TfrmMovimentoConsultaPeriodo::rb_ValorRealizadoClick() { regraRadio(rb_ValorRealizado); }

void TfrmMovimentoConsultaPeriodo::relata(const QString &regra)
{
    // An empty aoExecutarRegra means the rule is not reported.
    if (aoExecutarRegra)
        aoExecutarRegra(regra);
}

// --- opening ---------------------------------------------------------------------------------------

TfrmMovimentoConsultaPeriodo *CriaMovimentoConsultaPeriodo(QWidget *principal)
{
    if (frmMovimentoConsultaPeriodo)
        return nullptr;  // one window at a time
    auto *janela = new TfrmMovimentoConsultaPeriodo(principal);
    // The new window is centred on the main window, or on principal when there is none. With
    // neither, it keeps its default place.
    if (QWidget *centro = JanelaPrincipal() ? JanelaPrincipal() : principal) {
        const QRect r = centro->frameGeometry();
        janela->move(r.center() - QPoint(janela->width() / 2, janela->height() / 2));
    }
    // Returned built but not shown: the caller shows it, and the first show runs FormShow.
    return janela;
}
