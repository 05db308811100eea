/*
 * A modal charts window over the current period query. It copies the query's listing once when it
 * opens, offers fifteen chart options in three rows (general, monthly and yearly), and draws the
 * chosen chart into one of six paged chart widgets laid over the same area. The constructor builds
 * the widgets and creates the charts hidden; abertura then copies and sorts the data and applies
 * the language's texts. Checking a radio shows only that option's buttons. A button calls desenha
 * with a kind from 1 to 18, which hands the computing to DesenhaGrafico and then fills the chart
 * and its page arrows. TipoGrafico, kept as text, carries the last kind to the page and print
 * handlers, while the show/hide button's own caption records whether all options are open.
 */
#include "summaries/frmmovimentotipograficos.h"

#include "core/aplicatextos.h"
#include "core/caixamensagem.h"
#include "core/componentesjanela.h"
#include "core/globals.h"
#include "periodquery/consultaperiodo.h"
#include "summaries/graficopaginado.h"
#include "summaries/graficostexts.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QRadioButton>
#include <QToolButton>

// Points to the open window. It is set at the end of construction, just before abertura, and
// cleared by the destructor only while it still points to this window.
TfrmMovimentoTipoGraficos *frmMovimentoTipoGraficos = nullptr;

namespace {

// The blue of the option captions, the radios and the page number.
const QColor HotLight(0, 102, 204);
// The faint grey of the large caption shown in the empty chart area.
const QColor Luz3D(227, 227, 227);

// The area every chart is laid over.
const QRect AreaGrafico(6, 247, 1006, 349);

// A sunken box frame used as a bevel. Its parent owns it, so it needs no field to be freed.
QFrame *Chanfro(QWidget *pai, const char *objeto, const QRect &r)
{
    auto *f = new QFrame(pai);
    f->setObjectName(QLatin1String(objeto));
    f->setFrameShape(QFrame::Box);
    f->setFrameShadow(QFrame::Sunken);
    f->setGeometry(r);
    return f;
}

// The glyph of a chart button: a pie, a line or bars.
QIcon Glifo(GraficoPaginado::Forma forma)
{
    // The pixmap matches the 28 by 22 icon size that BotaoGrafico sets, so the glyph is drawn
    // unscaled.
    QPixmap p(28, 22);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    switch (forma) {
    case GraficoPaginado::Forma::Pizza:
        g.setBrush(QColor(0, 0, 255));
        g.drawEllipse(QRectF(4, 1, 20, 20));
        g.setBrush(QColor(255, 0, 0));
        // Qt measures pie angles in sixteenths of a degree: this red slice spans 100 degrees,
        // counter-clockwise from three o'clock, over the blue disc.
        g.drawPie(QRectF(4, 1, 20, 20), 0, 100 * 16);
        break;
    case GraficoPaginado::Forma::Linha: {
        g.setPen(QPen(QColor(0, 0, 255), 2));
        const QPointF pontos[] = {{2, 18}, {9, 9}, {15, 13}, {26, 3}};
        g.drawPolyline(pontos, 4);
        g.setPen(QPen(Qt::black, 1));
        g.drawLine(1, 21, 27, 21);
        break;
    }
    case GraficoPaginado::Forma::Barras:
        g.setPen(Qt::black);
        g.setBrush(QColor(0, 0, 255));
        g.drawRect(3, 8, 5, 13);
        g.setBrush(QColor(255, 0, 0));
        g.drawRect(11, 3, 5, 18);
        g.setBrush(QColor(0, 128, 0));
        g.drawRect(19, 12, 5, 9);
        break;
    }
    return QIcon(p);
}

QToolButton *BotaoGrafico(QWidget *pai, const char *objeto, GraficoPaginado::Forma forma, int x, int y)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(objeto));
    b->setAutoRaise(true);
    b->setIcon(Glifo(forma));
    b->setIconSize(QSize(28, 22));
    // NoFocus means a click leaves keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    b->setGeometry(x, y, 65, 34);
    return b;
}

// The page arrows share the row at y 612 and start hidden; VerificaQuantidadePaginasGrafico shows
// them only for a chart with two pages or more.
QToolButton *BotaoPagina(QWidget *pai, const char *objeto, QStyle::StandardPixmap icone, int x)
{
    auto *b = BotaoPequeno(pai, objeto, icone);
    b->setAutoRaise(true);
    b->setIconSize(QSize(22, 22));
    b->setGeometry(x, 612, 34, 39);
    b->hide();
    return b;
}

} // namespace

TfrmMovimentoTipoGraficos::TfrmMovimentoTipoGraficos(const ConsultaAtual &consulta, QWidget *pai)
    : QDialog(pai)
{
    setObjectName(QStringLiteral("frmMovimentoTipoGraficos"));
    // The window lives on the stack in AbreGraficos, so closing it must not delete it as well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // No title-bar buttons: Sair is the only way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The fixed size matches the design coordinates that every child below is placed by.
    setFixedSize(1017, 671);
    // Tahoma's narrow letters: the design's widths hold the captions.
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setPixelSize(11);
    setFont(fonte);
    // FormCreate: the show/hide caption of the language before anything
    // selects a kind.
    TextoMostraOpcoes = TextoNoIdioma(GraficosTexts::MostraOpcoes, IdiomaAtual);
    montaTela();
    criaGraficos();
    frmMovimentoTipoGraficos = this;
    // The order matters: abertura hides the charts and checks a radio, which runs radioMarcado
    // through the connections made in montaTela, so the widgets, the charts and the global pointer
    // must already exist.
    abertura(consulta);
}

TfrmMovimentoTipoGraficos::~TfrmMovimentoTipoGraficos()
{
    // The check keeps a later window that took the pointer from being cleared by an older one.
    if (frmMovimentoTipoGraficos == this)
        frmMovimentoTipoGraficos = nullptr;
}

void TfrmMovimentoTipoGraficos::montaTela()
{
    using S = QStyle;
    using F = GraficoPaginado::Forma;
    bvl_BarraTopo = Chanfro(this, "bvl_BarraTopo", QRect(4, 1, 1008, 49));
    sbt_GraficoImprimir = BotaoBarra(this, "sbt_GraficoImprimir", S::SP_FileDialogDetailedView, 17, 60, 45);
    sbt_MostraEscondeTodasasOpcoesdeGraficos =
        BotaoBarra(this, "sbt_MostraEscondeTodasasOpcoesdeGraficos", S::SP_TitleBarUnshadeButton, 427, 161, 45);
    sbt_GraficosSair = BotaoBarra(this, "sbt_GraficosSair", S::SP_DialogCloseButton, 947, 60, 45);
    // The three bar buttons keep the x that BotaoBarra gave them and are lifted to y 3, inside the
    // top bevel.
    for (QToolButton *b : {sbt_GraficoImprimir, sbt_MostraEscondeTodasasOpcoesdeGraficos, sbt_GraficosSair})
        b->move(b->x(), 3);
    sbt_GraficoImprimir->setText(QStringLiteral("I&mprimir"));
    sbt_GraficosSair->setText(QStringLiteral("&Sair"));

    gb_OpoesdeGraficos = new QGroupBox(QStringLiteral(" Opções de Gráficos "), this);
    gb_OpoesdeGraficos->setObjectName(QStringLiteral("gb_OpoesdeGraficos"));
    gb_OpoesdeGraficos->setGeometry(6, 52, 1006, 189);
    // The group's caption and button text take HotLight; the labels and radios get the same
    // palette explicitly below.
    QPalette azul = gb_OpoesdeGraficos->palette();
    azul.setColor(QPalette::WindowText, HotLight);
    azul.setColor(QPalette::ButtonText, HotLight);
    gb_OpoesdeGraficos->setPalette(azul);

    QWidget *g = gb_OpoesdeGraficos;
    // Each row's label sits at these y values, with its bevel 15 pixels lower and 40 high. For row
    // one the bevel spans 27 to 67 inside the group.
    const int linhaY[3] = {12, 72, 132};
    const char *rotulos[3] = {"lbl_GraficosPorPeriodoGeral", "lbl_GraficosPorPeriodoMensal",
                              "lbl_GraficosPorPeriodoAnual"};
    const char *textos[3] = {"GRÁFICOS POR PERÍODO (GERAL)", "GRÁFICOS POR PERÍODO (MENSAL)",
                             "GRÁFICOS POR PERÍODO (ANUAL)"};
    const int rotuloX[3] = {410, 408, 410};
    QLabel *lbls[3];
    for (int i = 0; i < 3; ++i) {
        // The three bevels, named bvl_Linha1 to bvl_Linha3, are owned by the group and kept in no
        // field.
        Chanfro(g, QByteArray("bvl_Linha" + QByteArray::number(i + 1)).constData(),
                QRect(6, linhaY[i] + 15, 994, 40));
        lbls[i] = Rotulo(g, rotulos[i], rotuloX[i], linhaY[i], 260, 15);
        lbls[i]->setText(QString::fromUtf8(textos[i]));
        QFont f = lbls[i]->font();
        f.setBold(true);
        lbls[i]->setFont(f);
        lbls[i]->setPalette(azul);
    }
    lbl_GraficosPorPeriodoGeral = lbls[0];
    lbl_GraficosPorPeriodoMensal = lbls[1];
    lbl_GraficosPorPeriodoAnual = lbls[2];

    // 12 pixels in narrow letters: the design's widths hold the captions.
    QFont fonteRadio(QStringLiteral("Liberation Sans Narrow"));
    fonteRadio.setPixelSize(12);
    const auto radio = [&](QWidget *pai, const char *objeto, const char *texto, int x, int y, int largura) {
        auto *r = new QRadioButton(QString::fromUtf8(texto), pai);
        r->setObjectName(QLatin1String(objeto));
        r->setGeometry(x, y, largura, 17);
        r->setFont(fonteRadio);
        r->setPalette(azul);
        return r;
    };
    // Rows: radios at the bevel's middle, buttons inside it.
    const int ry[3] = {39, 99, 159};
    // Worked for row one: a radio at 39 and 17 high is centred at 47, the middle of the bevel 27
    // to 67, and a button at 30 and 34 high ends at 64, inside it.
    const int by[3] = {30, 90, 150};
    rb_GraficosDebitoXCreditoGeral = radio(g, "rb_GraficosDebitoXCreditoGeral", "CRÉDITO x DÉBITO", 13, ry[0], 125);
    rb_GraficoDebitoxCreditoMensal = radio(g, "rb_GraficoDebitoxCreditoMensal", "CRÉDITO x DÉBITO", 13, ry[1], 125);
    rb_GraficoDebitoxCreditoAnual = radio(g, "rb_GraficoDebitoxCreditoAnual", "CRÉDITO x DÉBITO", 13, ry[2], 125);
    rb_GraficoSaldoGeral = radio(g, "rb_GraficoSaldoGeral", "SALDO", 214, ry[0], 57);
    rb_GraficoSaldoMensal = radio(g, "rb_GraficoSaldoMensal", "SALDO", 214, ry[1], 57);
    rb_GraficoSaldoAnual = radio(g, "rb_GraficoSaldoAnual", "SALDO", 214, ry[2], 57);
    rb_GraficoPrevistoRealizadoGeral =
        radio(g, "rb_GraficoPrevistoRealizadoGeral", "PREVISTO X REALIZADO", 412, ry[0], 152);
    rb_GraficoPrevistoRealizadoMensal =
        radio(g, "rb_GraficoPrevistoRealizadoMensal", "PREVISTO X REALIZADO", 412, ry[1], 152);
    rb_GraficoPrevistoRealizadoAnual =
        radio(g, "rb_GraficoPrevistoRealizadoAnual", "PREVISTO X REALIZADO", 412, ry[2], 152);
    // A child of the window over the general row, not of the group.
    rb_GraficoSubCategoriasGeral = radio(this, "rb_GraficoSubCategoriasGeral", "SUBCATEGORIAS", 648, 91, 110);
    rb_GraficoSubCategoriasMensal = radio(g, "rb_GraficoSubCategoriasMensal", "SUBCATEGORIA", 642, ry[1], 110);
    rb_GraficoSubCategoriasAnual = radio(g, "rb_GraficoSubCategoriasAnual", "SUBCATEGORIA", 642, ry[2], 110);
    rb_GraficoCategoriasGeral = radio(g, "rb_GraficoCategoriasGeral", "CATEGORIAS", 832, ry[0], 92);
    rb_GraficoCategoriasMensal = radio(g, "rb_GraficoCategoriasMensal", "CATEGORIA", 831, ry[1], 92);
    rb_GraficoCategoriasAnual = radio(g, "rb_GraficoCategoriasAnual", "CATEGORIA", 832, ry[2], 92);

    sbt_GraficoDebitoXCreditoPizza = BotaoGrafico(g, "sbt_GraficoDebitoXCreditoPizza", F::Pizza, 143, by[0]);
    sbt_GraficoDebitoxCreditoMensalBarras =
        BotaoGrafico(g, "sbt_GraficoDebitoxCreditoMensalBarras", F::Barras, 143, by[1]);
    sbt_GraficoDebitoxCreditoAnualBarras =
        BotaoGrafico(g, "sbt_GraficoDebitoxCreditoAnualBarras", F::Barras, 143, by[2]);
    sbt_GraficoSaldoGeralLinha = BotaoGrafico(g, "sbt_GraficoSaldoGeralLinha", F::Linha, 274, by[0]);
    sbt_GraficoSaldoGeralBarras = BotaoGrafico(g, "sbt_GraficoSaldoGeralBarras", F::Barras, 341, by[0]);
    sbt_GraficoSaldoMensalLinha = BotaoGrafico(g, "sbt_GraficoSaldoMensalLinha", F::Linha, 274, by[1]);
    sbt_GraficoSaldoMensalBarras = BotaoGrafico(g, "sbt_GraficoSaldoMensalBarras", F::Barras, 341, by[1]);
    sbt_GraficoSaldoAnualLinha = BotaoGrafico(g, "sbt_GraficoSaldoAnualLinha", F::Linha, 274, by[2]);
    sbt_GraficoSaldoAnualBarras = BotaoGrafico(g, "sbt_GraficoSaldoAnualBarras", F::Barras, 341, by[2]);
    sbt_GraficoPrevistoRealizadoGeralBarras =
        BotaoGrafico(g, "sbt_GraficoPrevistoRealizadoGeralBarras", F::Barras, 569, by[0]);
    sbt_GraficoPrevistoRealizadoMensalBarras =
        BotaoGrafico(g, "sbt_GraficoPrevistoRealizadoMensalBarras", F::Barras, 569, by[1]);
    sbt_GraficoPrevistoRealizadoAnualBarras =
        BotaoGrafico(g, "sbt_GraficoPrevistoRealizadoAnualBarras", F::Barras, 569, by[2]);
    sbt_GraficoSubCategoriasBarra = BotaoGrafico(g, "sbt_GraficoSubCategoriasBarra", F::Barras, 759, by[0]);
    sbt_GraficoSubCategoriaMensalBarras =
        BotaoGrafico(g, "sbt_GraficoSubCategoriaMensalBarras", F::Barras, 759, by[1]);
    sbt_GraficoSubCategoriaAnualBarras =
        BotaoGrafico(g, "sbt_GraficoSubCategoriaAnualBarras", F::Barras, 759, by[2]);
    sbt_GraficoCategoriasBarras = BotaoGrafico(g, "sbt_GraficoCategoriasBarras", F::Barras, 928, by[0]);
    sbt_GraficoCategoriaMensalBarras = BotaoGrafico(g, "sbt_GraficoCategoriaMensalBarras", F::Barras, 928, by[1]);
    sbt_GraficoCategoriaAnualBarras = BotaoGrafico(g, "sbt_GraficoCategoriaAnualBarras", F::Barras, 928, by[2]);
    // Keeps the window-level radio drawn above the group box it overlaps.
    rb_GraficoSubCategoriasGeral->raise();

    bvl_AreaDoGrafico = Chanfro(this, "bvl_AreaDoGrafico", QRect(8, 247, 1006, 349));
    // After its font grows to 48 pixels, the label is resized to its text by adjustSize.
    lbl_AreaDoGrafico = Rotulo(this, "lbl_AreaDoGrafico", 350, 390, 420, 60);
    lbl_AreaDoGrafico->setText(QStringLiteral("Área do Gráfico"));
    QFont fa = lbl_AreaDoGrafico->font();
    fa.setPixelSize(48);
    lbl_AreaDoGrafico->setFont(fa);
    QPalette pa = lbl_AreaDoGrafico->palette();
    pa.setColor(QPalette::WindowText, Luz3D);
    lbl_AreaDoGrafico->setPalette(pa);
    lbl_AreaDoGrafico->adjustSize();

    // Hidden until a walk runs. desenha shows it for every kind except 1.
    gg_GraficosDados = new QProgressBar(this);
    gg_GraficosDados->setObjectName(QStringLiteral("gg_GraficosDados"));
    gg_GraficosDados->setGeometry(83, 615, 790, 18);
    gg_GraficosDados->hide();

    sbt_GraficoPrimeiraPagina = BotaoPagina(this, "sbt_GraficoPrimeiraPagina", S::SP_MediaSkipBackward, 6);
    sbt_GraficoPaginaAnterior = BotaoPagina(this, "sbt_GraficoPaginaAnterior", S::SP_MediaSeekBackward, 40);
    sbt_GraficoProximaPagina = BotaoPagina(this, "sbt_GraficoProximaPagina", S::SP_MediaSeekForward, 944);
    sbt_GraficoUltimaPagina = BotaoPagina(this, "sbt_GraficoUltimaPagina", S::SP_MediaSkipForward, 975);
    lbl_GraficoNumeroPagina = Rotulo(this, "lbl_GraficoNumeroPagina", 875, 626, 70, 16);
    lbl_GraficoNumeroPagina->setText(QStringLiteral("Pagina 9/9"));
    QPalette pp = lbl_GraficoNumeroPagina->palette();
    pp.setColor(QPalette::WindowText, HotLight);
    lbl_GraficoNumeroPagina->setPalette(pp);
    lbl_GraficoNumeroPagina->hide();

    // One entry for each radio, with its chart buttons, in the order general, monthly, yearly.
    // Only the monthly and yearly subcategory and category radios carry a kind ("11", "12", "17",
    // "18"), because their two buttons share one handler that reads TipoGrafico to choose between
    // them.
    m_opcoes = {
        {rb_GraficosDebitoXCreditoGeral, {sbt_GraficoDebitoXCreditoPizza}, {}},
        {rb_GraficoSaldoGeral, {sbt_GraficoSaldoGeralLinha, sbt_GraficoSaldoGeralBarras}, {}},
        {rb_GraficoPrevistoRealizadoGeral, {sbt_GraficoPrevistoRealizadoGeralBarras}, {}},
        {rb_GraficoSubCategoriasGeral, {sbt_GraficoSubCategoriasBarra}, {}},
        {rb_GraficoCategoriasGeral, {sbt_GraficoCategoriasBarras}, {}},
        {rb_GraficoDebitoxCreditoMensal, {sbt_GraficoDebitoxCreditoMensalBarras}, {}},
        {rb_GraficoSaldoMensal, {sbt_GraficoSaldoMensalLinha, sbt_GraficoSaldoMensalBarras}, {}},
        {rb_GraficoPrevistoRealizadoMensal, {sbt_GraficoPrevistoRealizadoMensalBarras}, {}},
        {rb_GraficoSubCategoriasMensal, {sbt_GraficoSubCategoriaMensalBarras}, QStringLiteral("11")},
        {rb_GraficoCategoriasMensal, {sbt_GraficoCategoriaMensalBarras}, QStringLiteral("12")},
        {rb_GraficoDebitoxCreditoAnual, {sbt_GraficoDebitoxCreditoAnualBarras}, {}},
        {rb_GraficoSaldoAnual, {sbt_GraficoSaldoAnualLinha, sbt_GraficoSaldoAnualBarras}, {}},
        {rb_GraficoPrevistoRealizadoAnual, {sbt_GraficoPrevistoRealizadoAnualBarras}, {}},
        {rb_GraficoSubCategoriasAnual, {sbt_GraficoSubCategoriaAnualBarras}, QStringLiteral("17")},
        {rb_GraficoCategoriasAnual, {sbt_GraficoCategoriaAnualBarras}, QStringLiteral("18")},
    };
    // Only the checking edge acts; the toggled(false) that an unchecked radio sends is ignored.
    // Each lambda holds its own copy of the entry.
    for (const Opcao &o : std::as_const(m_opcoes))
        connect(o.radio, &QRadioButton::toggled, this, [this, o](bool marcado) {
            if (marcado)
                radioMarcado(o);
        });

    // liga wires a button straight to a handler without arguments.
    const auto liga = [this](QToolButton *b, void (TfrmMovimentoTipoGraficos::*f)()) {
        connect(b, &QToolButton::clicked, this, f);
    };
    const auto ligaRemetente = [this](QToolButton *b, void (TfrmMovimentoTipoGraficos::*f)(QToolButton *)) {
        // ligaRemetente passes the clicked button itself, so one handler serves both the line
        // button and the bars button of a balance row.
        connect(b, &QToolButton::clicked, this, [this, b, f] { (this->*f)(b); });
    };
    using T = TfrmMovimentoTipoGraficos;
    liga(sbt_GraficoDebitoXCreditoPizza, &T::sbt_GraficoDebitoXCreditoPizzaClick);
    ligaRemetente(sbt_GraficoSaldoGeralLinha, &T::sbt_GraficoSaldoGeralLinhaClick);
    ligaRemetente(sbt_GraficoSaldoGeralBarras, &T::sbt_GraficoSaldoGeralLinhaClick);
    liga(sbt_GraficoPrevistoRealizadoGeralBarras, &T::sbt_GraficoPrevistoRealizadoGeralBarrasClick);
    liga(sbt_GraficoSubCategoriasBarra, &T::sbt_GraficoSubCategoriasBarraClick);
    liga(sbt_GraficoCategoriasBarras, &T::sbt_GraficoCategoriasBarrasClick);
    liga(sbt_GraficoDebitoxCreditoMensalBarras, &T::sbt_GraficoDebitoxCreditoMensalBarrasClick);
    ligaRemetente(sbt_GraficoSaldoMensalLinha, &T::sbt_GraficoSaldoMensalLinhaClick);
    ligaRemetente(sbt_GraficoSaldoMensalBarras, &T::sbt_GraficoSaldoMensalLinhaClick);
    liga(sbt_GraficoPrevistoRealizadoMensalBarras, &T::sbt_GraficoPrevistoRealizadoMensalBarrasClick);
    // The monthly subcategory button shares the category handler, which picks kind 11 or 12 from
    // TipoGrafico.
    liga(sbt_GraficoSubCategoriaMensalBarras, &T::sbt_GraficoCategoriaMensalBarrasClick);
    liga(sbt_GraficoCategoriaMensalBarras, &T::sbt_GraficoCategoriaMensalBarrasClick);
    liga(sbt_GraficoDebitoxCreditoAnualBarras, &T::sbt_GraficoDebitoxCreditoAnualBarrasClick);
    ligaRemetente(sbt_GraficoSaldoAnualLinha, &T::sbt_GraficoSaldoAnualLinhaClick);
    ligaRemetente(sbt_GraficoSaldoAnualBarras, &T::sbt_GraficoSaldoAnualLinhaClick);
    liga(sbt_GraficoPrevistoRealizadoAnualBarras, &T::sbt_GraficoPrevistoRealizadoAnualBarrasClick);
    // Likewise, the yearly subcategory button shares the category handler, which picks kind 17 or
    // 18.
    liga(sbt_GraficoSubCategoriaAnualBarras, &T::sbt_GraficoCategoriaAnualBarrasClick);
    liga(sbt_GraficoCategoriaAnualBarras, &T::sbt_GraficoCategoriaAnualBarrasClick);
    liga(sbt_MostraEscondeTodasasOpcoesdeGraficos, &T::sbt_MostraEscondeTodasasOpcoesdeGraficosClick);
    liga(sbt_GraficoPrimeiraPagina, &T::sbt_GraficoPrimeiraPaginaClick);
    liga(sbt_GraficoPaginaAnterior, &T::sbt_GraficoPaginaAnteriorClick);
    liga(sbt_GraficoProximaPagina, &T::sbt_GraficoProximaPaginaClick);
    liga(sbt_GraficoUltimaPagina, &T::sbt_GraficoUltimaPaginaClick);
    liga(sbt_GraficoImprimir, &T::sbt_GraficoImprimirClick);
    liga(sbt_GraficosSair, &T::sbt_GraficosSairClick);
}

void TfrmMovimentoTipoGraficos::criaGraficos()
{
    using F = GraficoPaginado::Forma;
    using M = GraficoPaginado::Marcas;
    // Every chart is laid over the same AreaGrafico and starts hidden; desenha shows only the one
    // being drawn.
    const auto cria = [this](Grafico qual, F forma, M marcas, bool legenda) {
        auto *c = new GraficoPaginado(forma, this);
        c->setObjectName(NomeGrafico(qual));
        c->setGeometry(AreaGrafico);
        c->defineMarcas(marcas);
        c->defineLegendaVisivel(legenda);
        c->hide();
        return c;
    };
    cht_ComparativoDebitoXCreditoPizza = cria(Grafico::ComparativoDebitoXCreditoPizza, F::Pizza, M::Nenhuma, true);
    // The series are added once here, so desenha only adds points and titles to series that
    // already exist.
    cht_ComparativoDebitoXCreditoPizza->adicionaSerie(QStringLiteral("Series1"), QString());
    cht_SaldoLinha = cria(Grafico::SaldoLinha, F::Linha, M::Valores, false);
    cht_SaldoLinha->adicionaSerie(QStringLiteral("Series3"), QString(), CoresGrafico::Azul);
    cht_CategoriasBarras = cria(Grafico::CategoriasBarras, F::Barras, M::Percentuais, true);
    cht_CategoriasBarras->adicionaSerie(QStringLiteral("Series4"), QString());
    cht_PrevistoRealizadoBarras = cria(Grafico::PrevistoRealizadoBarras, F::Barras, M::Valores, true);
    const QColor coresPR[4] = {CoresGrafico::VermelhoClaro, CoresGrafico::Automatica2, CoresGrafico::AzulClaro,
                               CoresGrafico::Azul};
    // The four series are named Series9 to Series12, each with the Portuguese text of its title
    // and its own colour.
    for (int k = 0; k < 4; ++k)
        cht_PrevistoRealizadoBarras->adicionaSerie(QStringLiteral("Series%1").arg(9 + k),
                                                   QString::fromUtf8(GraficosTexts::TitulosPrevistoRealizado[k].p),
                                                   coresPR[k]);
    cht_DebitoXCreditoMensalAnualBarras = cria(Grafico::DebitoXCreditoMensalAnualBarras, F::Barras, M::Valores, true);
    cht_DebitoXCreditoMensalAnualBarras->adicionaSerie(QStringLiteral("Series6"),
                                                       QString::fromUtf8(GraficosTexts::Creditos.p), CoresGrafico::Azul);
    cht_DebitoXCreditoMensalAnualBarras->adicionaSerie(QStringLiteral("Series7"),
                                                       QString::fromUtf8(GraficosTexts::Debitos.p),
                                                       CoresGrafico::Vermelho);
    cht_CategoriaMensalAnualBarras = cria(Grafico::CategoriaMensalAnualBarras, F::Barras, M::Valores, false);
    cht_CategoriaMensalAnualBarras->adicionaSerie(QStringLiteral("Series8"), QString());
}

// Nenhum has no chart and gives null; the page handlers test for that before use.
GraficoPaginado *TfrmMovimentoTipoGraficos::grafico(Grafico qual) const
{
    switch (qual) {
    case Grafico::ComparativoDebitoXCreditoPizza: return cht_ComparativoDebitoXCreditoPizza;
    case Grafico::SaldoLinha: return cht_SaldoLinha;
    case Grafico::CategoriasBarras: return cht_CategoriasBarras;
    case Grafico::PrevistoRealizadoBarras: return cht_PrevistoRealizadoBarras;
    case Grafico::DebitoXCreditoMensalAnualBarras: return cht_DebitoXCreditoMensalAnualBarras;
    case Grafico::CategoriaMensalAnualBarras: return cht_CategoriaMensalAnualBarras;
    case Grafico::Nenhum: break;
    }
    // Reached for Nenhum, or for a value outside the enumeration.
    return nullptr;
}

QList<QToolButton *> TfrmMovimentoTipoGraficos::botoesGraficos() const
{
    // The buttons come in the order of m_opcoes, each option's buttons together.
    QList<QToolButton *> botoes;
    for (const Opcao &o : m_opcoes)
        botoes << o.botoes;
    return botoes;
}

// --- opening --------------------------------------------------------------------------

void TfrmMovimentoTipoGraficos::abertura(const ConsultaAtual &consulta)
{
    // The copy of the listing as it stands, its counts and the texts the
    // walks read.
    if (consulta.listagem)
        m_dados.copiaListagem(*consulta.listagem);
    // The entry read from the query here, including porDataMovimento and the month and year
    // counts, feeds every later sort and walk.
    m_entrada = EntradaDaConsulta(consulta, IdiomaAtual);
    // The counts are kept as text, the form in which the walks read them.
    QuantidadeMesesPeriodo = QString::number(m_entrada.quantidades.meses);
    QuantidadeAnosPeriodo = QString::number(m_entrada.quantidades.anos);
    EscondeGraficos();
    // Checking this radio runs radioMarcado through its connection, which shows only the pizza
    // button.
    rb_GraficosDebitoXCreditoGeral->setChecked(true);
    // Order "1" is the date order; OrdenaDados sorts by it on the movement or effective date that
    // m_entrada names.
    OrdemDadosGrafico = QStringLiteral("1");
    OrdenaDados();
    TextoPagina = QStringLiteral("Página ");
    // The language.
    TextoMostraOpcoes = TextoNoIdioma(GraficosTexts::MostraOpcoes, IdiomaAtual);
    TextoOcultaOpcoes = TextoNoIdioma(GraficosTexts::OcultaOpcoes, IdiomaAtual);
    TextoPagina = TextoNoIdioma(GraficosTexts::Pagina, IdiomaAtual);
    // Applies each control's text and place in the current language, so the show/hide caption is
    // set afterwards to the language's show text.
    AplicaTextos(this, GraficosTexts::Controles(), IdiomaAtual);
    AplicaPosicoes(this, GraficosTexts::Posicoes(), IdiomaAtual);
    sbt_MostraEscondeTodasasOpcoesdeGraficos->setText(TextoMostraOpcoes);
    // The label is resized because its text may have changed with the language.
    lbl_AreaDoGrafico->adjustSize();
}

void TfrmMovimentoTipoGraficos::OrdenaDados()
{
    // A text that is not a number gives 0, and any value outside 1 to 3 leaves the copy's order
    // untouched; DadosGrafico::ordena itself skips an order that is already current.
    const int ordem = OrdemDadosGrafico.toInt();
    if (ordem >= 1 && ordem <= 3)
        m_dados.ordena(DadosGrafico::Ordem(ordem), m_entrada.porDataMovimento);
}

// --- the methods the handlers share ------------------------------------------------------

void TfrmMovimentoTipoGraficos::LimpaGraficos()
{
    for (Grafico g : {Grafico::ComparativoDebitoXCreditoPizza, Grafico::SaldoLinha, Grafico::CategoriasBarras,
                      Grafico::PrevistoRealizadoBarras, Grafico::DebitoXCreditoMensalAnualBarras,
                      Grafico::CategoriaMensalAnualBarras}) {
        // Each of the six charts is emptied and redrawn empty; grafico() is never null for these
        // values.
        grafico(g)->limpa();
        grafico(g)->atualiza();
    }
}

void TfrmMovimentoTipoGraficos::AtivaBotoes()
{
    for (QToolButton *b : botoesGraficos())
        b->setEnabled(true);
}

void TfrmMovimentoTipoGraficos::EscondeBotoes()
{
    for (QToolButton *b : botoesGraficos())
        b->hide();
}

void TfrmMovimentoTipoGraficos::EscondeGraficos()
{
    for (GraficoPaginado *c : {cht_ComparativoDebitoXCreditoPizza, cht_SaldoLinha, cht_CategoriasBarras,
                               cht_PrevistoRealizadoBarras, cht_DebitoXCreditoMensalAnualBarras,
                               cht_CategoriaMensalAnualBarras})
        c->hide();
}

void TfrmMovimentoTipoGraficos::DesativaSetas()
{
    for (QWidget *w : {static_cast<QWidget *>(sbt_GraficoPrimeiraPagina), static_cast<QWidget *>(sbt_GraficoPaginaAnterior),
                       static_cast<QWidget *>(sbt_GraficoProximaPagina), static_cast<QWidget *>(sbt_GraficoUltimaPagina),
                       static_cast<QWidget *>(lbl_GraficoNumeroPagina)})
        w->hide();
    // The arrows and the page number are hidden, and the first-page arrow is disabled.
    sbt_GraficoPrimeiraPagina->setEnabled(false);
}

void TfrmMovimentoTipoGraficos::ConfiguraLeftLabelPaginaGrafico(GraficoPaginado *)
{
    lbl_GraficoNumeroPagina->move(875, lbl_GraficoNumeroPagina->y());
}

// With fewer than two pages, the arrows stay as DesativaSetas left them. Otherwise the chart is
// rewound to page 1, the arrows are shown with only the forward ones enabled, and the label reads,
// for example, TextoPagina followed by "1/3".
void TfrmMovimentoTipoGraficos::VerificaQuantidadePaginasGrafico(GraficoPaginado *c)
{
    if (c->quantidadePaginas() < 2) {
        c->defineEscalaUltimaPagina(true);
        return;
    }
    c->defineEscalaUltimaPagina(false);
    // Rewinds one page at a time, since the chart is stepped only through paginaAnterior.
    while (c->paginaAtual() > 1)
        c->paginaAnterior();
    for (QToolButton *b : {sbt_GraficoPrimeiraPagina, sbt_GraficoPaginaAnterior, sbt_GraficoProximaPagina,
                           sbt_GraficoUltimaPagina})
        b->show();
    sbt_GraficoPrimeiraPagina->setEnabled(false);
    sbt_GraficoPaginaAnterior->setEnabled(false);
    sbt_GraficoProximaPagina->setEnabled(true);
    sbt_GraficoUltimaPagina->setEnabled(true);
    lbl_GraficoNumeroPagina->show();
    ConfiguraLeftLabelPaginaGrafico(c);
    lbl_GraficoNumeroPagina->setText(
        QStringLiteral("%1%2/%3").arg(TextoPagina).arg(c->paginaAtual()).arg(c->quantidadePaginas()));
    lbl_GraficoNumeroPagina->adjustSize();
}

// Example with 3 pages: page 2 enables all four arrows, page 3 only the back ones, and page 1 only
// the forward ones. With a single page no branch matches, and the arrows keep their state.
void TfrmMovimentoTipoGraficos::AtivaSetas(GraficoPaginado *c)
{
    const int pagina = c->paginaAtual(), paginas = c->quantidadePaginas();
    lbl_GraficoNumeroPagina->setText(QStringLiteral("%1%2/%3").arg(TextoPagina).arg(pagina).arg(paginas));
    lbl_GraficoNumeroPagina->adjustSize();
    const auto habilita = [this](bool anteriores, bool seguintes) {
        sbt_GraficoPrimeiraPagina->setEnabled(anteriores);
        sbt_GraficoPaginaAnterior->setEnabled(anteriores);
        sbt_GraficoProximaPagina->setEnabled(seguintes);
        sbt_GraficoUltimaPagina->setEnabled(seguintes);
    };
    if (pagina > 1 && pagina != paginas)
        habilita(true, true);
    else if (paginas > 1 && pagina == paginas)
        habilita(true, false);
    else if (paginas > 1 && pagina == 1)
        habilita(false, true);
}

// Unchecks every other checked radio. This is needed because the general subcategory radio has a
// different parent from the rest, so Qt's auto-exclusivity does not reach across them.
void TfrmMovimentoTipoGraficos::RadioButtonFalse(QRadioButton *marcado)
{
    for (const Opcao &o : std::as_const(m_opcoes)) {
        if (o.radio == marcado || !o.radio->isChecked())
            continue;
        // An auto-exclusive radio that is checked cannot be unchecked as such.
        const QSignalBlocker bloqueio(o.radio);
        o.radio->setAutoExclusive(false);
        o.radio->setChecked(false);
        o.radio->setAutoExclusive(true);
    }
}

// --- choosing a kind and the show/hide button --------------------------------------------

void TfrmMovimentoTipoGraficos::radioMarcado(const Opcao &opcao)
{
    // Only the options that carry a kind set TipoGrafico; the others leave the last drawn kind in
    // place.
    if (!opcao.tipoDoRadio.isEmpty())
        TipoGrafico = opcao.tipoDoRadio;
    // Everything drawn is hidden, every button is re-enabled, and printing is disabled before only
    // this option's buttons are shown.
    RadioButtonFalse(opcao.radio);
    EscondeGraficos();
    AtivaBotoes();
    DesativaSetas();
    sbt_GraficoImprimir->setEnabled(false);
    EscondeBotoes();
    for (QToolButton *b : opcao.botoes)
        b->show();
    // Choosing an option collapses the list to that option, so the button again offers to show
    // all.
    sbt_MostraEscondeTodasasOpcoesdeGraficos->setText(TextoMostraOpcoes);
}

void TfrmMovimentoTipoGraficos::sbt_MostraEscondeTodasasOpcoesdeGraficosClick()
{
    EscondeGraficos();
    LimpaGraficos();
    AtivaBotoes();
    sbt_GraficoImprimir->setEnabled(false);
    // The button's current caption is the state: the show text means collapsed. Expanding shows
    // every chart button; collapsing hides the buttons of every unchecked option.
    if (sbt_MostraEscondeTodasasOpcoesdeGraficos->text() == TextoMostraOpcoes) {
        sbt_MostraEscondeTodasasOpcoesdeGraficos->setText(TextoOcultaOpcoes);
        for (QToolButton *b : botoesGraficos())
            b->show();
    } else {
        sbt_MostraEscondeTodasasOpcoesdeGraficos->setText(TextoMostraOpcoes);
        for (const Opcao &o : std::as_const(m_opcoes))
            if (!o.radio->isChecked())
                for (QToolButton *b : o.botoes)
                    b->hide();
    }
}

// --- the chart handlers ------------------------------------------------------------------

void TfrmMovimentoTipoGraficos::desenha(int tipo, const QList<QRadioButton *> &radios,
                                        const QList<QToolButton *> &proprios)
{
    // 1. only for the checked option
    if (std::none_of(radios.begin(), radios.end(), [](QRadioButton *r) { return r->isChecked(); }))
        return;
    // 2. all options open: they collapse first
    if (sbt_MostraEscondeTodasasOpcoesdeGraficos->text() == TextoOcultaOpcoes)
        sbt_MostraEscondeTodasasOpcoesdeGraficosClick();
    // Left empty for kind 1, which gets no gauge.
    ProgressoGrafico progresso;
    if (tipo != 1) {
        gg_GraficosDados->move(gg_GraficosDados->x(), 615);
        // The maximum is at least 1, so an empty copy still has a 0 to 1 range.
        gg_GraficosDados->setMaximum(std::max(1, m_dados.quantidade()));
        gg_GraficosDados->setValue(0);
        gg_GraficosDados->show();
        gg_GraficosDados->raise();
        // The walk does not return to the event loop: the gauge paints
        // itself as it moves.
        gg_GraficosDados->repaint();
        progresso = [this](int feitos, int) {
            // Progress beyond the row count is clamped to the maximum.
            gg_GraficosDados->setValue(std::min(feitos, gg_GraficosDados->maximum()));
            gg_GraficosDados->repaint();
        };
    }
    // 3.-5. the uniqueness check, the order and the walk
    const GraficoDesenhado g = DesenhaGrafico(tipo, m_dados, m_entrada, progresso);
    // Hidden on every path, a refusal included.
    gg_GraficosDados->hide();
    if (g.recusado) {
        // A refused chart shows its message and changes nothing else; TipoGrafico keeps the last
        // drawn kind.
        CaixaMensagem(g.tituloMensagem, g.mensagem, 64, 0, 0);
        return;
    }
    // The page and print handlers read this kind to find the chart.
    TipoGrafico = QString::number(tipo);
    // 6.
    AtivaBotoes();
    LimpaGraficos();
    EscondeGraficos();
    DesativaSetas();
    sbt_GraficoImprimir->setEnabled(true);
    // The drawn option's own buttons are disabled until something re-enables every button through
    // AtivaBotoes.
    for (QToolButton *b : proprios)
        b->setEnabled(false);
    // 9.-10. page sizes, marks, points and legend titles
    for (const auto &[qual, pontos] : g.pontosPorPagina)
        grafico(qual)->definePontosPorPagina(pontos);
    // Only a positive count is applied, and only to the balance line chart.
    if (g.marcasCada > 0)
        cht_SaldoLinha->defineMarcasCada(g.marcasCada);
    GraficoPaginado *c = grafico(g.grafico);
    for (const PontoGrafico &p : g.pontos)
        c->adicionaPonto(p.serie, p.rotulo, double(p.valor.cents()) / 100.0, p.cor);
    for (const auto &[serie, titulo] : g.titulosSeries)
        c->defineTituloSerie(serie, titulo);
    // 12.-14. the chart shown with its title, and its pages
    c->setGeometry(AreaGrafico);
    c->show();
    c->raise();
    // The title is kept so printing can extend it and then restore it.
    TextoTituloGrafico = g.titulo;
    c->defineTitulo(TextoTituloGrafico);
    // Only charts that DesenhaGrafico marks get the page check and the arrows.
    if (g.verificaPaginas)
        VerificaQuantidadePaginasGrafico(c);
    c->atualiza();
}

void TfrmMovimentoTipoGraficos::sbt_GraficoDebitoXCreditoPizzaClick()
{
    desenha(1, {rb_GraficosDebitoXCreditoGeral}, {sbt_GraficoDebitoXCreditoPizza});
}

void TfrmMovimentoTipoGraficos::sbt_GraficoSaldoGeralLinhaClick(QToolButton *sender)
{
    // The sender tells the two buttons apart: bars draws kind 3 and the line draws kind 2.
    const bool barras = sender == sbt_GraficoSaldoGeralBarras;
    desenha(barras ? 3 : 2, {rb_GraficoSaldoGeral}, {barras ? sbt_GraficoSaldoGeralBarras : sbt_GraficoSaldoGeralLinha});
}

void TfrmMovimentoTipoGraficos::sbt_GraficoPrevistoRealizadoGeralBarrasClick()
{
    desenha(4, {rb_GraficoPrevistoRealizadoGeral}, {sbt_GraficoPrevistoRealizadoGeralBarras});
}

void TfrmMovimentoTipoGraficos::sbt_GraficoSubCategoriasBarraClick()
{
    desenha(5, {rb_GraficoSubCategoriasGeral}, {sbt_GraficoSubCategoriasBarra});
}

void TfrmMovimentoTipoGraficos::sbt_GraficoCategoriasBarrasClick()
{
    desenha(6, {rb_GraficoCategoriasGeral}, {sbt_GraficoCategoriasBarras});
}

void TfrmMovimentoTipoGraficos::sbt_GraficoDebitoxCreditoMensalBarrasClick()
{
    desenha(7, {rb_GraficoDebitoxCreditoMensal}, {sbt_GraficoDebitoxCreditoMensalBarras});
}

void TfrmMovimentoTipoGraficos::sbt_GraficoSaldoMensalLinhaClick(QToolButton *sender)
{
    // Bars draws kind 9, the line kind 8.
    const bool barras = sender == sbt_GraficoSaldoMensalBarras;
    desenha(barras ? 9 : 8, {rb_GraficoSaldoMensal},
            {barras ? sbt_GraficoSaldoMensalBarras : sbt_GraficoSaldoMensalLinha});
}

void TfrmMovimentoTipoGraficos::sbt_GraficoPrevistoRealizadoMensalBarrasClick()
{
    desenha(10, {rb_GraficoPrevistoRealizadoMensal}, {sbt_GraficoPrevistoRealizadoMensalBarras});
}

void TfrmMovimentoTipoGraficos::sbt_GraficoCategoriaMensalBarrasClick()
{
    // Subcategory or category as the radio set TipoGrafico.
    const int tipo = TipoGrafico == QLatin1String("11") ? 11 : 12;
    desenha(tipo, {rb_GraficoSubCategoriasMensal, rb_GraficoCategoriasMensal},
            {sbt_GraficoSubCategoriaMensalBarras, sbt_GraficoCategoriaMensalBarras});
}

void TfrmMovimentoTipoGraficos::sbt_GraficoDebitoxCreditoAnualBarrasClick()
{
    desenha(13, {rb_GraficoDebitoxCreditoAnual}, {sbt_GraficoDebitoxCreditoAnualBarras});
}

void TfrmMovimentoTipoGraficos::sbt_GraficoSaldoAnualLinhaClick(QToolButton *sender)
{
    // Bars draws kind 15, the line kind 14.
    const bool barras = sender == sbt_GraficoSaldoAnualBarras;
    desenha(barras ? 15 : 14, {rb_GraficoSaldoAnual},
            {barras ? sbt_GraficoSaldoAnualBarras : sbt_GraficoSaldoAnualLinha});
}

void TfrmMovimentoTipoGraficos::sbt_GraficoPrevistoRealizadoAnualBarrasClick()
{
    desenha(16, {rb_GraficoPrevistoRealizadoAnual}, {sbt_GraficoPrevistoRealizadoAnualBarras});
}

void TfrmMovimentoTipoGraficos::sbt_GraficoCategoriaAnualBarrasClick()
{
    // Any TipoGrafico other than "17" gives kind 18, the category chart.
    const int tipo = TipoGrafico == QLatin1String("17") ? 17 : 18;
    desenha(tipo, {rb_GraficoSubCategoriasAnual, rb_GraficoCategoriasAnual},
            {sbt_GraficoSubCategoriaAnualBarras, sbt_GraficoCategoriaAnualBarras});
}

// --- pages, printing and closing ---------------------------------------------------------

void TfrmMovimentoTipoGraficos::sbt_GraficoPrimeiraPaginaClick()
{
    // GraficoDasPaginas maps the last kind to its chart; a kind without one leaves the click doing
    // nothing.
    if (GraficoPaginado *c = grafico(GraficoDasPaginas(TipoGrafico.toInt()))) {
        while (c->paginaAtual() > 1)
            c->paginaAnterior();
        // The page number moves to the left edge, x 83, after a backward move, and to x 875 after
        // a forward one.
        lbl_GraficoNumeroPagina->move(83, lbl_GraficoNumeroPagina->y());
        AtivaSetas(c);
    }
}

void TfrmMovimentoTipoGraficos::sbt_GraficoPaginaAnteriorClick()
{
    if (GraficoPaginado *c = grafico(GraficoDasPaginas(TipoGrafico.toInt()))) {
        c->paginaAnterior();
        lbl_GraficoNumeroPagina->move(83, lbl_GraficoNumeroPagina->y());
        AtivaSetas(c);
    }
}

void TfrmMovimentoTipoGraficos::sbt_GraficoProximaPaginaClick()
{
    if (GraficoPaginado *c = grafico(GraficoDasPaginas(TipoGrafico.toInt()))) {
        c->proximaPagina();
        lbl_GraficoNumeroPagina->move(875, lbl_GraficoNumeroPagina->y());
        AtivaSetas(c);
    }
}

void TfrmMovimentoTipoGraficos::sbt_GraficoUltimaPaginaClick()
{
    if (GraficoPaginado *c = grafico(GraficoDasPaginas(TipoGrafico.toInt()))) {
        // Steps forward one page at a time until the last page.
        while (c->paginaAtual() < c->quantidadePaginas())
            c->proximaPagina();
        lbl_GraficoNumeroPagina->move(875, lbl_GraficoNumeroPagina->y());
        AtivaSetas(c);
    }
}

void TfrmMovimentoTipoGraficos::sbt_GraficoImprimirClick()
{
    const int tipo = TipoGrafico.toInt();
    GraficoPaginado *c = grafico(GraficoImpresso(tipo));
    if (!c)
        return;
    // For the kinds that print with a page, the title is extended for the print only. With page 2
    // of 3 it reads the title, " - ", TextoPagina and "2/3"; it is restored right after.
    const bool comPagina = ImprimeComPagina(tipo);
    if (comPagina)
        c->defineTitulo(QStringLiteral("%1 - %2%3/%4")
                            .arg(TextoTituloGrafico, TextoPagina)
                            .arg(c->paginaAtual())
                            .arg(c->quantidadePaginas()));
    c->imprime(this);
    if (comPagina)
        c->defineTitulo(TextoTituloGrafico);
}

void TfrmMovimentoTipoGraficos::sbt_GraficosSairClick()
{
    // The copy is released before the dialog ends, so exec in AbreGraficos returns Accepted.
    m_dados.limpa();
    done(QDialog::Accepted);
}

void AbreGraficos(const ConsultaAtual &consulta, QWidget *pai)
{
    // The window is modal and lives only for this call; its destructor clears the global pointer.
    TfrmMovimentoTipoGraficos janela(consulta, pai);
    if (pai) {
        // In the middle of the main window, the first of the owners.
        QWidget *principal = pai->window();
        // window() gives the top-level widget, whose parent is its owner, so the loop climbs to
        // the first window that has no owner.
        while (principal->parentWidget())
            principal = principal->parentWidget()->window();
        const QRect r = principal->frameGeometry();
        // The window is centred on the owner's frame; without a parent its place is left to the
        // platform.
        janela.move(r.center() - QPoint(janela.width() / 2, janela.height() / 2));
    }
    janela.exec();
}
