/*
 * Runs the summary panel of the period query window and keeps one PainelResumo per window. The
 * panel is found by object name among the window's children and created on first use; it ties the
 * grid to cds_Resumos and the 18 kind buttons to their actions. constroi builds a kind through the
 * registered builder or AbreResumoNaConsulta, applies the kind's columns and reads the rows into
 * the query's state. AtivaResumo switches between the compact panel (state "1") and the expanded
 * one, building only when the kind changed. Title clicks reorder the rows through an index on the
 * data set, and Esc on the grid or a kind button clicks a kind button.
 */
#include "summaries/painelresumo.h"

#include "core/componentesjanela.h"
#include "core/dmprincipal.h"
#include "core/fontejanela.h"
#include "core/titulogrid.h"
#include "periodquery/modelolistagemperiodo.h"
#include "platform/waitcursor.h"
#include "summaries/colunasresumo.h"
#include "summaries/modeloresumos.h"
#include "summaries/resumos.h"
#include "summaries/resumostexts.h"
#include "summaries/saidasresumo.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <optional>

namespace {

const QString NomePainel = QStringLiteral("krvPainelResumo");

ConstrutorResumo &construtor()
{
    // One builder for the whole program; while no builder has been given, constroi falls back to
    // AbreResumoNaConsulta.
    static ConstrutorResumo c;
    return c;
}

void estilo(QWidget *w, bool negrito, bool italico)
{
    QFont f = w->font();
    f.setBold(negrito);
    f.setItalic(italico);
    w->setFont(f);
}

} // namespace

void DefineConstrutorResumo(ConstrutorResumo c)
{
    construtor() = std::move(c);
}

void GanchoResumos(ConsultaAtual &consulta, TfrmMovimentoConsultaPeriodo::AcaoResumo acao, int tipo,
                   PainelResumos &painel)
{
    using Acao = TfrmMovimentoConsultaPeriodo::AcaoResumo;
    // A window without its grid or without exactly 18 kind buttons gets no panel, and the hook
    // then does nothing.
    PainelResumo *p = PainelResumo::doPainel(consulta, painel);
    if (!p)
        return;
    switch (acao) {
    // Monta needs only the panel to exist, and doPainel above creates it on the first call.
    case Acao::Monta: break;
    case Acao::Reconstroi: p->ResumoNaConsulta(tipo); break;
    case Acao::BotaoResumos: p->btn_ResumoNaConsultaClick(tipo); break;
    }
}

PainelResumo::PainelResumo(ConsultaAtual &consulta, PainelResumos &painel)
    : QObject(painel.janela), m_consulta(consulta), m_painel(painel)
{
    // The name lets doPainel find this panel among the window's direct children, so a window never
    // gets a second one; the window as parent deletes it with the window.
    setObjectName(NomePainel);
    monta();
}

PainelResumo *PainelResumo::doPainel(ConsultaAtual &consulta, PainelResumos &painel)
{
    // Every later index into botoesResumo relies on exactly 18 buttons, one per kind from 1 to 18.
    if (!painel.janela || !painel.dbg_Resumos || painel.botoesResumo.size() != 18)
        return nullptr;
    if (auto *p = painel.janela->findChild<PainelResumo *>(NomePainel, Qt::FindDirectChildrenOnly))
        return p;
    return new PainelResumo(consulta, painel);
}

QPushButton *PainelResumo::botao(int tipo) const
{
    // A kind out of range is clamped: 0 gives the first button, 25 the eighteenth.
    return m_painel.botoesResumo.value(qBound(1, tipo, 18) - 1);
}

QString PainelResumo::idioma() const
{
    // With no language callback the texts are Portuguese, column P.
    return m_painel.idioma ? m_painel.idioma() : QStringLiteral("P");
}

int PainelResumo::linhasResumo() const
{
    const ClientDataSet *r = dmPrincipal ? dmPrincipal->cds_Resumos : nullptr;
    // Zero when there is no data module or the data set is closed.
    return r && r->isActive() ? r->recordCount() : 0;
}

// --- once, when the window is built ---------------------------------------------------

void PainelResumo::monta()
{
    ClientDataSet *resumos = dmPrincipal ? dmPrincipal->cds_Resumos : nullptr;
    QTableView *g = m_painel.dbg_Resumos;
    ds_Resumos = new ModeloResumos(resumos, this);
    ds_Resumos->setObjectName(QStringLiteral("ds_Resumos"));
    g->setModel(ds_Resumos);
    g->setFont(FonteJanela(12));
    g->horizontalHeader()->setFont(FonteJanela(13));
    g->horizontalHeader()->setSectionsClickable(true);
    g->horizontalHeader()->setHighlightSections(false);
    g->verticalHeader()->setDefaultSectionSize(19);
    IndicadorDeLinha(g);
    ColunasCabemTitulos(g);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pg = g->palette();
    pg.setColor(QPalette::HighlightedText, Qt::white);
    g->setPalette(pg);
    // The filter catches Esc on the grid; see eventFilter.
    g->installEventFilter(this);
    connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this, &PainelResumo::dbg_ResumosTitleClick);
    // The grid's current row is the summary's, both ways.
    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [resumos](const QModelIndex &atual) {
        if (resumos && atual.isValid() && resumos->isActive() && resumos->recNo() != atual.row())
            resumos->setRecNo(atual.row());
    });
    if (resumos) {
        connect(resumos, &ClientDataSet::currentChanged, this, &PainelResumo::mostraLinhaAtual);
        // After the model has taken a new order or new rows.
        connect(resumos, &ClientDataSet::dataReset, this, [this, resumos] { mostraLinhaAtual(resumos->recNo()); });
    }

    // The kind buttons: their places, their font, their actions.
    for (int tipo = 1; tipo <= 18; ++tipo) {
        QPushButton *b = botao(tipo);
        const BotaoTipoResumo &d = BotaoDoTipo(tipo);
        // Each button keeps its vertical place and takes its left edge and width from the kind's
        // table, with a height of 15.
        b->setGeometry(d.esquerda, b->y(), d.largura, 15);
        QFont f = b->font();
        f.setPixelSize(11);
        f.setBold(false);
        f.setItalic(false);
        b->setFont(f);
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, ModeloListagemPeriodo::CorDestaque);
        b->setPalette(p);
        b->setFocusPolicy(Qt::ClickFocus);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this,
                [this, tipo] { AtivaResumo(tipo, QString::fromUtf8(BotaoDoTipo(tipo).indiceInicial)); });
    }
    // The design shows the first kind bold italic.
    estilo(botao(1), true, true);

    if (m_painel.sbt_ResumosImprime)
        connect(m_painel.sbt_ResumosImprime, &QToolButton::clicked, this,
                [this] { sbt_ResumosImprimeClick(m_consulta, m_painel); });
    if (m_painel.sbt_ResumosExcel)
        connect(m_painel.sbt_ResumosExcel, &QToolButton::clicked, this,
                [this] { sbt_ResumosExcelClick(m_consulta, m_painel); });
}

void PainelResumo::mostraLinhaAtual(int linha)
{
    QTableView *g = m_painel.dbg_Resumos;
    const ClientDataSet *resumos = dmPrincipal ? dmPrincipal->cds_Resumos : nullptr;
    // Nothing is selected while the data set's controls are disabled, for a row out of range, or
    // before any columns are defined.
    if (!resumos || resumos->controlsDisabled() || linha < 0 || linha >= ds_Resumos->rowCount()
        || ds_Resumos->columnCount() == 0)
        return;
    // The row is selected only when it is not already current and selected, so currentRowChanged
    // is not raised again for nothing.
    if (g->currentIndex().row() != linha || !g->selectionModel()->isRowSelected(linha))
        g->selectRow(linha);
}

// --- the build ---------------------------------------------------------------------------

bool PainelResumo::constroi(int tipo, QString &erro)
{
    TdmPrincipal *dm = dmPrincipal;
    // An invalid kind or a missing data module returns false with erro left empty.
    if (!dm || tipo < 1 || tipo > 18)
        return false;
    WaitCursor cursor;
    QTableView *g = m_painel.dbg_Resumos;
    // The grid goes back to a width of 735 before each build, since the layout below fits the
    // columns to the grid's width.
    g->resize(735, g->height());
    // The kind's button shows which kind the grid holds.
    MudaEstiloBotoesResumo();
    QPushButton *b = botao(tipo);
    estilo(b, true, true);
    b->setText(ResumosTexts::em(ResumosTexts::LegendaCurta[tipo - 1], idioma()));
    if (m_painel.ajustaFonte)
        m_painel.ajustaFonte(b);

    const ConstrutorResumo &c = construtor();
    const bool ok = c ? c(*dm, m_consulta, tipo, erro) : AbreResumoNaConsulta(*dm, m_consulta, tipo, erro);
    if (!ok) {
        // Not built: the kind's button builds it again.
        m_consulta.UltimoTipoResumo = 0;
        if (erro.isEmpty())
            erro = dm->cds_Resumos->lastError();
    }
    // The kind's columns are applied even after a failure, while the rows in the query's state are
    // emptied.
    aplicaLayout(tipo);
    m_consulta.resumo.linhas = ok ? LeLinhasResumo(dm->cds_Resumos) : QList<LinhaResumo>();
    if (dm->cds_Resumos->isActive())
        mostraLinhaAtual(dm->cds_Resumos->recNo());
    return ok;
}

void PainelResumo::aplicaLayout(int tipo)
{
    const LayoutResumo l = LayoutDoTipo(tipo, idioma());
    QTableView *g = m_painel.dbg_Resumos;
    ds_Resumos->defineColunas(l.colunas);
    // Hidden columns keep their width. Visible right-aligned columns are made wide enough for
    // MaiorValor, and other columns get an empty string.
    for (int c = 0; c < l.colunas.size(); ++c) {
        g->setColumnHidden(c, !l.colunas[c].visivel);
        if (l.colunas[c].visivel)
            g->setColumnWidth(c, l.colunas[c].largura);
        // The amounts whole, at the longest a book gives.
        ColunaCabeValor(g, c, l.colunas[c].visivel && l.colunas[c].direita ? MaiorValor() : QString());
    }
    // What they take beyond the grid, with the room of the scroll bar that
    // more rows than it shows bring, comes out of the kind's description
    // first, so the last column stays whole in sight.
    int descricao = -1;
    // Takes the last visible DESOCO column, or -1 when the kind has none.
    for (int c = 0; c < l.colunas.size(); ++c)
        if (l.colunas[c].visivel && l.colunas[c].campo == QLatin1String("DESOCO"))
            descricao = c;
    ColunasEmVista(g, descricao);
    g->setToolTip(l.legenda);
    m_consulta.resumo.legenda = l.legenda;
    // The legend and sorted title are kept in the query's state, where a title click reads them
    // through CliqueTitulo.
    m_consulta.resumo.TituloResumoOrdenado = l.tituloOrdenado;
}

bool PainelResumo::ResumoNaConsulta(int tipo)
{
    QString erro;
    // On failure the reason reaches the user only if the window gave a MostraErro callback.
    if (constroi(tipo, erro))
        return true;
    if (m_painel.MostraErro)
        m_painel.MostraErro(erro);
    return false;
}

void PainelResumo::MudaEstiloBotoesResumo()
{
    for (QPushButton *b : m_painel.botoesResumo)
        estilo(b, false, false);
}

// --- the panel's faces and states ------------------------------------------------------

void PainelResumo::btn_ResumoNaConsultaClick(int tipo)
{
    if (dmPrincipal)
        dmPrincipal->cds_Resumos->setIndexName(QString());
    // The Resumos face button is bold italic and the others plain; the grid and kind buttons are
    // shown, and the filter and "+ -" boxes hidden.
    estilo(m_painel.btn_ResumoNaConsulta, true, true);
    for (QWidget *w : {static_cast<QWidget *>(m_painel.btn_Filtro), static_cast<QWidget *>(m_painel.btn_MaisMenos)})
        if (w)
            estilo(w, false, false);
    m_painel.dbg_Resumos->show();
    for (QPushButton *b : m_painel.botoesResumo)
        b->show();
    if (m_painel.gb_FiltrosMovimento)
        m_painel.gb_FiltrosMovimento->hide();
    if (m_painel.gb_MaisMenos)
        m_painel.gb_MaisMenos->hide();
    ResumoNaConsulta(tipo);
    // Focus goes back to the listing grid, but only while it is enabled.
    if (m_painel.dbg_MovimentoConsultaPeriodo && m_painel.dbg_MovimentoConsultaPeriodo->isEnabled())
        m_painel.dbg_MovimentoConsultaPeriodo->setFocus();
}

void PainelResumo::AtivaResumo(int tipo, const QString &indiceInicial)
{
    // Optional, so the wait cursor can be dropped before an error message and before the order is
    // stored.
    std::optional<WaitCursor> cursor(std::in_place);
    const QString antes = m_consulta.EstadoGridResumo;
    // A click builds only in the compact state "1", and only for a kind other than the last one
    // built. In any other state the click collapses the panel without building.
    if (antes == QLatin1String("1")) {
        m_painel.dbg_Resumos->show();
        m_consulta.TipoResumo = tipo;
        if (tipo != m_consulta.UltimoTipoResumo) {
            QString erro;
            // On failure it returns before the state changes, so the panel stays compact.
            if (!constroi(tipo, erro)) {
                // The panel stays compact; the user reads why.
                cursor.reset();
                if (m_painel.MostraErro)
                    m_painel.MostraErro(erro);
                return;
            }
        }
    }
    AtivaGridResumoNaConsultaCategoria(antes);
    // Toggles: "1" becomes "2", and any other value becomes "1".
    m_consulta.EstadoGridResumo = antes == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
    cursor.reset();
    m_consulta.resumo.OrdemResumo = indiceInicial;
}

void PainelResumo::AtivaGridResumoNaConsultaCategoria(const QString &estado)
{
    const PainelResumos &p = m_painel;
    const int tipo = m_consulta.TipoResumo;
    const bool comListagem = m_consulta.quantidadeListada() > 0;
    const int linhas = linhasResumo();
    QTableView *g = p.dbg_Resumos;
    QPushButton *b = botao(tipo);
    const QString id = idioma();
    const auto habilita = [this](int de, int ate, bool sim) {
        for (int t = de; t <= ate; ++t)
            botao(t)->setEnabled(sim);
    };
    const auto saidas = [&p](const std::function<void(QToolButton *)> &faz) {
        for (QToolButton *s : {p.sbt_ResumosImprime, p.sbt_ResumosExcel})
            if (s)
                faz(s);
    };
    // The print and Excel buttons are shown only for kinds with an order when the listing has
    // rows; collapsing hides them again below.
    if (!TipoSemOrdem(tipo) && comListagem)
        saidas([](QToolButton *s) {
            // They stand over the face buttons "Resumos", "Filtros" and
            // "  + -  ", which the expanded panel leaves disabled: drawn
            // opaque and in front, so none of those shows through.
            s->move(744, s->y());
            s->setAutoFillBackground(true);
            s->raise();
            s->show();
        });

    // The state "1" means the panel is compact and now expands; any other state collapses it.
    if (estado != QLatin1String("1")) {
        // Collapse.
        if (p.gb_ContaPeriodoMovimentoConsulta)
            p.gb_ContaPeriodoMovimentoConsulta->setEnabled(true);
        if (p.apontaNavegador)
            p.apontaNavegador(nullptr);
        saidas([](QToolButton *s) { s->hide(); });
        if (p.StatusBotoes)
            p.StatusBotoes(QStringLiteral("1"));
        // With an empty listing the include and cancel buttons are enabled, the listing's buttons
        // disabled and the popup menu disabled; otherwise the popup menu is enabled.
        if (!comListagem) {
            for (QToolButton *s : {p.sbt_MovimentoIncluir, p.sbt_MovimentoCancelar})
                if (s)
                    s->setEnabled(true);
            for (QToolButton *s : p.botoesListagem)
                s->setEnabled(false);
            if (p.DesabilitaPoupopMenu)
                p.DesabilitaPoupopMenu();
        } else if (p.HabilitaPoupopMenu) {
            p.HabilitaPoupopMenu();
        }
        habilita(1, 3, true);
        const BotaoTipoResumo &d = BotaoDoTipo(tipo);
        estilo(b, true, true);
        // Kinds 10 and up sit at y 165 when compact and at 157 expanded; the others keep their y.
        b->setGeometry(d.esquerda, tipo >= 10 ? 165 : b->y(), d.largura, 15);
        b->setText(ResumosTexts::LegendaAoRecolher(tipo, id));
        if (p.ajustaFonte)
            p.ajustaFonte(b);
        botao(13)->raise();
        botao(13)->setEnabled(true);
        habilita(6, 9, true);
        if (p.dbg_MovimentoConsultaPeriodo) {
            p.dbg_MovimentoConsultaPeriodo->setEnabled(true);
            p.dbg_MovimentoConsultaPeriodo->setFocus();
        }
        // Shrinks to the compact height only when there are more than two rows; with two or fewer
        // the height stays.
        if (linhas > 2)
            g->resize(g->width(), AlturaResumoCompacto);
        return;
    }

    // Expand.
    if (p.dbg_MovimentoConsultaPeriodo)
        p.dbg_MovimentoConsultaPeriodo->setEnabled(false);
    if (p.gb_ContaPeriodoMovimentoConsulta)
        p.gb_ContaPeriodoMovimentoConsulta->setEnabled(false);
    if (p.StatusBotoes)
        p.StatusBotoes(QStringLiteral("4"));
    for (QToolButton *s : {p.sbt_MovimentoCancelar, p.sbt_MovimentoGravar})
        if (s)
            s->setEnabled(false);
    // Buttons 1 to 9 are disabled and the chosen kind's button is enabled again, so that button is
    // the way back.
    habilita(1, 9, false);
    b->raise();
    b->setEnabled(true);
    estilo(b, true, false);
    const PosicaoExpandida x = PosicaoExpandidaDoTipo(tipo, id);
    // A negative left edge keeps the button's current x.
    b->setGeometry(x.esquerda < 0 ? b->x() : x.esquerda, tipo >= 10 ? 157 : b->y(), x.largura, 23);
    b->setText(ResumosTexts::em(ResumosTexts::LegendaLonga[tipo - 1], id));
    if (p.ajustaFonte)
        p.ajustaFonte(b);
    if (p.dbn_MoivmentoConsultasPeriodo)
        p.dbn_MoivmentoConsultasPeriodo->setEnabled(true);
    if (p.apontaNavegador && dmPrincipal)
        p.apontaNavegador(dmPrincipal->cds_Resumos);
    g->resize(g->width(), AlturaResumoExpandido(linhas, g->height()));
    // With one row or none, focus goes to the kind's button, whose Esc clicks it; otherwise the
    // grid takes focus.
    if (linhas <= 1)
        b->setFocus();
    else
        g->setFocus();
}

// --- the grid ------------------------------------------------------------------------------

void PainelResumo::dbg_ResumosTitleClick(int coluna)
{
    const int tipo = m_consulta.TipoResumo;
    // Kinds without an order ignore title clicks, and so do clicks beyond the columns.
    if (TipoSemOrdem(tipo) || coluna < 0 || coluna >= ds_Resumos->columnCount())
        return;
    QTableView *g = m_painel.dbg_Resumos;
    // The previously sorted column's title and weight are restored first, so only the clicked
    // column ends up marked.
    VoltaTituloGrid(ds_Resumos, g);
    ds_Resumos->limpaTitulosNegrito();
    EstadoResumo &e = m_consulta.resumo;
    // From the clicked field and title, the current order and the sorted title, CliqueTitulo gives
    // the new order, title, index fields, direction, legend and column widths.
    const CliqueTituloResumo r = CliqueTitulo(tipo, ds_Resumos->fieldName(coluna), ds_Resumos->title(coluna),
                                              e.OrdemResumo, e.TituloResumoOrdenado, idioma());
    e.OrdemResumo = r.OrdemResumo;
    e.TituloResumoOrdenado = r.TituloResumoOrdenado;
    ds_Resumos->setTitle(coluna, r.titulo);
    if (ClientDataSet *resumos = dmPrincipal ? dmPrincipal->cds_Resumos : nullptr) {
        // Every build starts without indexes; one made by an earlier click
        // on this summary is used again.
        if (!resumos->hasIndex(r.OrdemResumo))
            resumos->addIndex(r.OrdemResumo, r.camposIndice, r.descendente);
        if (resumos->isActive())
            resumos->setIndexName(r.OrdemResumo);
        // The rows are read again in the new order, so the query's state matches the grid.
        e.linhas = LeLinhasResumo(resumos);
    }
    ds_Resumos->defineTituloNegrito(coluna, true);
    g->setToolTip(r.legenda);
    e.legenda = r.legenda;
    for (const auto &[c, largura] : r.larguras)
        g->setColumnWidth(c, largura);
}

void PainelResumo::dbg_ResumosKeyPress(QChar tecla)
{
    // Esc clicks the current kind's button only when there are more than two rows.
    if (tecla == QChar(27) && linhasResumo() > 2)
        botao(m_consulta.TipoResumo)->click();
}

bool PainelResumo::eventFilter(QObject *objeto, QEvent *evento)
{
    // Only Esc presses are handled; every other event goes to the base filter.
    if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(evento)->key() != Qt::Key_Escape)
        return QObject::eventFilter(objeto, evento);
    if (objeto == m_painel.dbg_Resumos) {
        dbg_ResumosKeyPress(QChar(27));
        return true;
    }
    // Esc on one of the window's kind buttons is consumed after the click, so it goes no further.
    if (auto *b = qobject_cast<QPushButton *>(objeto); b && m_painel.botoesResumo.contains(b)) {
        // Esc on a kind button clicks it: on the title bar it collapses.
        b->click();
        return true;
    }
    return QObject::eventFilter(objeto, evento);
}
