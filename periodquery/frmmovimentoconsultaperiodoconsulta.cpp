// The period query window's query: the query button, the listing run and
// the listing grid's handlers. The decisions are the logic library's
// (sqlconsultaperiodo, listagemperiodo, modelolistagemperiodo); this file
// reads the controls, runs them and writes the results on the screen.

#include "periodquery/frmmovimentoconsultaperiodo.h"

#include "core/componentesjanela.h"
#include "core/coredicao.h"

#include "core/dmprincipal.h"
#include "core/titulogrid.h"
#include "core/globals.h"
#include "core/idioma.h"
#include "core/principal.h"
#include "periodquery/consultaperiodotexts.h"
#include "periodquery/execucaoperiodo.h"
#include "periodquery/listagemperiodo.h"
#include "periodquery/modelolistagemperiodo.h"
#include "platform/waitcursor.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>

using namespace ConsultaPeriodoTexts;

using ConsultaPeriodoTexts::idiomaDaJanela;
using ConsultaPeriodoTexts::quebrasDeLinha;

namespace {

// The 15 x 15 marker drawn in the image cell of entries with pictures.
QImage marcaImagem()
{
    // The image starts fully transparent, so only the shapes drawn below cover the cell's
    // background.
    QImage img(15, 15, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(255, 255, 220));
    // The frame of the picture, with an outline and a light fill.
    p.drawRect(1, 2, 12, 10);
    p.setBrush(ModeloListagemPeriodo::CorDestaque);
    p.setPen(Qt::NoPen);
    // A filled outline in the highlight colour, with no pen, inside the frame.
    p.drawPolygon(QPolygon({QPoint(2, 11), QPoint(6, 6), QPoint(9, 9), QPoint(11, 7), QPoint(13, 11)}));
    p.setBrush(QColor(230, 160, 0));
    p.drawEllipse(QPoint(10, 5), 1, 1);
    return img;
}

} // namespace

// Prepares the query state and connects the window. The listing pointer and the progress callback
// are stored in m_consulta for the run functions to use. The model gets its marker image and
// today's date before any query runs.
void TfrmMovimentoConsultaPeriodo::ligaConsulta()
{
    DefineConsultaAberta(&m_consulta);
    m_consulta.listagem = dmPrincipal ? dmPrincipal->cds_MovimentoConsulta : nullptr;
    m_consulta.progresso = [this](int feitos, int total, bool visivel) {
        // A total of 0 still gives a maximum of 1, so the bar never has an empty range. For
        // example, feitos 3 and total 0 give maximum 1 and value 1.
        gg_RegistrosPeriodo->setMaximum(std::max(total, 1));
        gg_RegistrosPeriodo->setValue(std::min(feitos, std::max(total, 1)));
        gg_RegistrosPeriodo->setVisible(visivel);
    };
    ds_MovimentoConsulta->defineMarcaImagem(marcaImagem());
    ds_MovimentoConsulta->defineHoje(Principal::Agora().date());

    connect(bbt_MovimentoConsultar, &QPushButton::clicked, this,
            &TfrmMovimentoConsultaPeriodo::bbt_MovimentoConsultarClick);
    // Lets eventFilter catch Esc on the query button.
    bbt_MovimentoConsultar->installEventFilter(this);
    // F2 runs the query while the filter can be changed.
    auto *f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    f2->setContext(Qt::WindowShortcut);
    connect(f2, &QShortcut::activated, this, [this] {
        // While the run has left the query button disabled, F2 does nothing.
        if (bbt_MovimentoConsultar->isEnabled())
            bbt_MovimentoConsultarClick();
    });

    QTableView *g = dbg_MovimentoConsultaPeriodo;
    connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &TfrmMovimentoConsultaPeriodo::dbg_MovimentoConsultaPeriodoTitleClick);
    connect(g, &QTableView::clicked, this,
            [this](const QModelIndex &i) { dbg_MovimentoConsultaPeriodoCellClick(i.column()); });
    connect(g, &QTableView::doubleClicked, this, &TfrmMovimentoConsultaPeriodo::dbg_MovimentoConsultaPeriodoDblClick);
    // Lets eventFilter turn the grid's keys into the KeyPress and KeyUp handlers.
    g->installEventFilter(this);
    // The grid's current row is the listing's.
    connect(g->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &atual) {
                ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
                // Moves the listing only when its row differs. After sincronizaGrade sets the
                // grid's current row from the listing, the rows match and nothing moves again.
                if (atual.isValid() && d->isActive() && d->recNo() != atual.row())
                    d->setRecNo(atual.row());
            });
    // Each change of selection rebuilds SequenciaisSelecionados.
    connect(g->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmMovimentoConsultaPeriodo::atualizaSelecionados);
    if (dmPrincipal)
        connect(dmPrincipal->cds_MovimentoConsulta, &ClientDataSet::currentChanged, this,
                [this] { ds_MovimentoConsultaDataChange(); });
    // The popup's first item duplicates the current entry.
    connect(itensPopup[0], &QAction::triggered, this, &TfrmMovimentoConsultaPeriodo::Duplicar1Click);
}

bool TfrmMovimentoConsultaPeriodo::eventFilter(QObject *objeto, QEvent *evento)
{
    // The event is consumed, so Esc on the query button closes the window and does nothing else.
    if (objeto == bbt_MovimentoConsultar && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Escape) {
        // Esc on the query button closes the screen.
        close();
        return true;
    }
    if (objeto == dbg_MovimentoConsultaPeriodo) {
        if (evento->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(evento);
            QChar c;
            // Return and Enter become 13, Esc becomes 27, and other keys pass their first typed
            // character. Keys that type nothing, such as arrows, make no KeyPress call.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                c = QChar(13);
            else if (k->key() == Qt::Key_Escape)
                c = QChar(27);
            else if (!k->text().isEmpty())
                c = k->text().at(0);
            if (!c.isNull())
                dbg_MovimentoConsultaPeriodoKeyPress(c);
            // Esc does not leave the window from the grid.
            if (c == QChar(27))
                return true;
        } else if (evento->type() == QEvent::KeyRelease) {
            auto *k = static_cast<QKeyEvent *>(evento);
            // Auto-repeat releases are skipped, so holding Insert gives one call when the key is
            // let go.
            if (!k->isAutoRepeat()) {
                // Insert is passed as 45 and Delete as 46. Any other key passes its Qt key code
                // unchanged.
                const int tecla = k->key() == Qt::Key_Insert ? 45 : k->key() == Qt::Key_Delete ? 46 : k->key();
                dbg_MovimentoConsultaPeriodoKeyUp(tecla);
            }
        }
    }
    // Every other event, grid keys other than Esc included, still reaches the default handling, so
    // the grid keeps its own navigation.
    return QDialog::eventFilter(objeto, evento);
}

// Emitting clicked runs every slot connected to the button, but the button's checked state and
// look do not change.
void TfrmMovimentoConsultaPeriodo::pressiona(QAbstractButton *botao)
{
    // Pressing a button runs its action also while it is disabled.
    emit botao->clicked(false);
}

// Copies every filter control into a Filtro. The word lists get one item per edit, in edit order,
// and empty texts are kept.
ConsultaAtual::Filtro TfrmMovimentoConsultaPeriodo::filtroDosControles() const
{
    ConsultaAtual::Filtro f;
    f.contaInicial = edt_ContaCodigoInicial->text();
    f.contaFinal = edt_ContaCodigoFinal->text();
    f.subCategoriaInicial = edt_SubCategoriaCodigoInicial->text();
    f.subCategoriaFinal = edt_SubCategoriaCodigoFinal->text();
    f.categoriaInicial = edt_CategoriaCodigoInicial->text();
    f.categoriaFinal = edt_CategoriaCodigoFinal->text();
    f.dataInicial = dtp_DataInicial->date();
    f.dataFinal = dtp_DataFinal->date();
    f.porDataMovimento = rb_DataMovimento->isChecked();
    f.porValorPrevisto = rb_ValorPrevisto->isChecked();
    for (QLineEdit *e : edt_Contendo)
        f.contendo << e->text();
    for (QLineEdit *e : edt_Ou)
        f.ou << e->text();
    for (QLineEdit *e : edt_Exceto)
        f.exceto << e->text();
    f.palavrasNoPeriodoAnterior = chb_SaldoAnterior->isChecked();
    f.palavrasNoPeriodoAtual = chb_SaldoPeriodo->isChecked();
    f.comSaldoAnterior = chb_ComSaldoAnterior->isChecked();
    f.credito = chb_Credito->isChecked();
    f.debito = chb_Debito->isChecked();
    f.baixados = chb_Baixados->isChecked();
    f.naoBaixados = chb_NaoBaixados->isChecked();
    f.naoBaixadosNoSaldoAnterior = chb_ConsiderarNaoBaixadosNoSaldoAnterior->isChecked();
    f.naoBaixadosNoSaldoAtual = chb_ConsiderarNaoBaixadosNoSaldoAtual->isChecked();
    return f;
}

// Turns the range and date controls on or off together. The search buttons are found by name, and
// a missing one is skipped.
void TfrmMovimentoConsultaPeriodo::habilitaFiltro(bool habilitado)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             edt_ContaCodigoInicial, edt_ContaCodigoFinal, edt_SubCategoriaCodigoInicial, edt_SubCategoriaCodigoFinal,
             edt_CategoriaCodigoInicial, edt_CategoriaCodigoFinal, dtp_DataInicial, dtp_DataFinal, btn_FixaConta})
        w->setEnabled(habilitado);
    for (const char *nome : {"sbt_ContaPesquisaInicial", "sbt_ContaPesquisaFinal", "sbt_SubCategoriaPesquisaInicial",
                             "sbt_SubCategoriaPesquisaFinal", "sbt_CategoriaPesquisaInicial",
                             "sbt_CategoriaPesquisaFinal"})
        if (QWidget *w = findChild<QWidget *>(QLatin1String(nome)))
            w->setEnabled(habilitado);
}

namespace {

// A value right-aligned before its sign grows to the left to its text;
// where its caption leaves too little room, it is drawn narrower, whole
// between its caption and its sign.
void CabeAntesDoSinal(QLabel *valor, const QLabel *legenda)
{
    // Starts from the unstretched font, so an earlier narrowing does not carry over to a new text.
    QFont fonte = valor->font();
    fonte.setStretch(QFont::Unstretched);
    // QRect::right() is the last pixel inside the rectangle, so direita is the first x past the
    // label. The right edge stays there.
    const int direita = valor->geometry().right() + 1;
    int largura = LarguraValor(QFontMetrics(fonte), valor->text()) + 2;
    // The value may start 4 pixels after the caption's text. With no caption it may start at 0.
    const int inicio = legenda ? legenda->x() + legenda->fontMetrics().horizontalAdvance(legenda->text()) + 4 : 0;
    const int texto = QFontMetrics(fonte).horizontalAdvance(valor->text());
    // Narrows the font only when the text and its 2 pixel margin do not fit. Example: direita 300,
    // inicio 220, text 100 gives 102 > 80. The stretch becomes 100*78/100 = 78, then drops one
    // step at a time until the text fits or it reaches 50. The width becomes 80.
    if (texto + 2 > direita - inicio) {
        fonte.setStretch(qBound(50, 100 * (direita - inicio - 2) / qMax(1, texto), 100));
        while (fonte.stretch() > 50 && QFontMetrics(fonte).horizontalAdvance(valor->text()) + 2 > direita - inicio)
            fonte.setStretch(fonte.stretch() - 1);
        largura = direita - inicio;
    }
    valor->setFont(fonte);
    // The right edge stays put, so a longer text grows to the left.
    valor->setGeometry(direita - largura, valor->y(), largura, valor->height());
}

} // namespace

// Writes the value's text, then re-lays out its line or fits it before its sign. When colore is
// set, the colour follows the sign.
void TfrmMovimentoConsultaPeriodo::mostraValor(QLabel *rotulo, const ConsultaAtual::Valor &valor, bool colore)
{
    rotulo->setText(valor.texto);
    // A sum past the longest entry gets its room: the bottom line is laid
    // out again, a value before its sign grows to the left.
    if (rotulo == lbl_TotalDebitosPeriodo || rotulo == lbl_TotalCreditosPeriodo || rotulo == lbl_TotalSaldoPeriodo
        || rotulo == lbl_TotalSaldo) {
        // The bottom line is laid out again with the period balance shown or hidden as it is now.
        posicionaRotulosPeriodo(!lbl_SaldoPeriodo->isHidden());
    } else if (rotulo == lbl_TotalCreditosValor || rotulo == lbl_TotalDebitosValor
               || rotulo == lbl_SaldoAnteriorValor) {
        // For example, lbl_TotalCreditosValor looks up lbl_TotalCreditos as its caption. If no
        // caption is found, CabeAntesDoSinal lets the value start at x 0.
        CabeAntesDoSinal(rotulo, findChild<QLabel *>(rotulo->objectName().chopped(5))); // less "Valor"
    }
    if (colore) {
        QPalette p = rotulo->palette();
        // Negative amounts take the debit colour; zero and positive amounts take the highlight
        // colour.
        p.setColor(QPalette::WindowText,
                   valor.centavos < 0 ? ModeloListagemPeriodo::CorDebito : ModeloListagemPeriodo::CorDestaque);
        rotulo->setPalette(p);
    }
}

// Places each caption and its value on the count label's line, at designed x positions, shifting
// them right when they would overlap and left when they would pass the window's edge. It shows or
// hides the period balance pair according to comSaldoAnterior.
void TfrmMovimentoConsultaPeriodo::posicionaRotulosPeriodo(bool comSaldoAnterior)
{
    auto *debitos = findChild<QLabel *>(QStringLiteral("lbl_DebitosPeriodo"));
    auto *creditos = findChild<QLabel *>(QStringLiteral("lbl_CreditosPeriodo"));
    auto *saldoAtual = findChild<QLabel *>(QStringLiteral("lbl_SaldoAtual"));
    lbl_SaldoPeriodo->setVisible(comSaldoAnterior);
    lbl_TotalSaldoPeriodo->setVisible(comSaldoAnterior);
    struct Par
    {
        QLabel *legenda;
        int esquerda; // where the caption stands when the line has room
        QLabel *valor;
    };
    QList<Par> pares;
    if (comSaldoAnterior)
        pares = {{debitos, 172, lbl_TotalDebitosPeriodo},
                 {creditos, 386, lbl_TotalCreditosPeriodo},
                 {lbl_SaldoPeriodo, 606, lbl_TotalSaldoPeriodo},
                 {saldoAtual, 800, lbl_TotalSaldo}};
    else
        pares = {{debitos, 401, lbl_TotalDebitosPeriodo},
                 {creditos, 576, lbl_TotalCreditosPeriodo},
                 {saldoAtual, 800, lbl_TotalSaldo}};
    // Each value stands right after its caption, on the same line, with the
    // room of the longest amount an entry holds, or its own when longer; a
    // caption that the value before it would reach moves right, and the
    // line ends at the window's edge.
    const QLabel *contagem = lbl_QuantidadeCategorias;
    // The line starts after room for a seven-digit count with its dots, plus 8 pixels, measured in
    // the count label's font.
    int fim = contagem->x() + contagem->fontMetrics().horizontalAdvance(QStringLiteral("9.999.999")) + 8;
    const int linha = contagem->y();
    const int altura = contagem->height();
    QList<QRect> lugares;
    for (const Par &p : pares) {
        p.legenda->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        p.valor->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const int legenda = p.legenda->fontMetrics().horizontalAdvance(p.legenda->text()) + 2;
        const int valor = LarguraValor(p.valor->fontMetrics(), p.valor->text()) + 2;
        // Example: debits end at fim 420 and creditos is designed at 386, so the credits caption
        // moves to 420.
        const int x = qMax(p.esquerda, fim);
        // The value sits 6 pixels after its caption, and the next pair starts 12 pixels after the
        // value.
        lugares << QRect(x, linha, legenda, altura) << QRect(x + legenda + 6, linha, valor, altura);
        fim = lugares.last().right() + 12;
    }
    // Past the window's edge the whole line moves left, as far as the count.
    const int excesso = lugares.last().right() - (width() - 6);
    if (excesso > 0)
        for (QRect &r : lugares)
            r.translate(-excesso, 0);
    // lugares holds each pair's caption at index 2i and its value at index 2i+1.
    for (int i = 0; i < pares.size(); ++i) {
        pares[i].legenda->setGeometry(lugares[2 * i]);
        pares[i].valor->setGeometry(lugares[2 * i + 1]);
    }
}

// Collects the window state that ExecutaConsulta and ExecutaListagemConsultada need, including
// today's date and where to return after an edit.
OpcoesExecucao TfrmMovimentoConsultaPeriodo::opcoesExecucao() const
{
    OpcoesExecucao o;
    o.idioma = idiomaDaJanela();
    o.hoje = Principal::Agora().date();
    o.modoLancamento = ModoLancamentoPeriodo;
    o.sequencialEditado = SequencialEditado;
    o.posicaoLembrada = PosicaoLembrada;
    o.sequencialRetorno = m_retornoAposAcao;
    return o;
}

// Runs the query from the controls and then updates the window in stages. A refused filter changes
// nothing but the focus. A run that fails later reopens the filter through mostraRecusa. A
// successful run shows the listing, the totals and the summary buttons.
void TfrmMovimentoConsultaPeriodo::bbt_MovimentoConsultarClick()
{
    TdmPrincipal *dm = dmPrincipal;
    ConsultaAtual &c = m_consulta;
    const QString id = idiomaDaJanela();
    // The hint and the key's panel as they were, for a refused filter.
    const QString dicaAntes = dbg_MovimentoConsultaPeriodo->toolTip();
    const bool f2Antes = !pn_F2->isHidden();
    pn_F2->hide();
    dbg_MovimentoConsultaPeriodo->setToolTip(texto(DicaConsulta, id));
    // m_executandoConsulta stays true until the method ends. The rollback's destructor restores it
    // on every return.
    const QScopedValueRollback<bool> executando(m_executandoConsulta, true);
    ResultadoExecucao r;
    {
        // The wait cursor lasts only while the query runs.
        WaitCursor espera;
        r = ExecutaConsulta(*dm, c, filtroDosControles(), opcoesExecucao());
    }
    using Etapa = ResultadoExecucao::Etapa;
    // A filter its checks refuse changes nothing on the window but the
    // focus: no summary or tally stands over a listing never run.
    if (r.falha == Etapa::PalavrasOu || r.falha == Etapa::Checagem) {
        pn_F2->setVisible(f2Antes);
        dbg_MovimentoConsultaPeriodo->setToolTip(dicaAntes);
        MostraErro(quebrasDeLinha(r.mensagem));
        // A PalavrasOu failure focuses the initial account. Any other refusal focuses the widget
        // named in r.foco.
        PassaParaCampo(r.falha == Etapa::PalavrasOu ? edt_ContaCodigoInicial : findChild<QWidget *>(r.foco));
        return;
    }
    gb_FiltrosMovimento->setEnabled(false);
    // The first query binds the first column to the basis' date.
    if (r.estadoAnterior.isEmpty()) {
        QStringList campos;
        QStringList titulos;
        for (int i = 0; i < ds_MovimentoConsulta->columnCount(); ++i) {
            campos << ds_MovimentoConsulta->fieldName(i);
            titulos << ds_MovimentoConsulta->title(i);
        }
        // The first column's field follows the chosen date basis, and its title and bold mark are
        // set once.
        campos[0] = r.filtro.porDataMovimento ? QStringLiteral("MOV_DATMOV") : QStringLiteral("MOV_DATEFE");
        titulos[0] = texto(TituloDataConsulta, id);
        ds_MovimentoConsulta->setColumns(campos, titulos);
        ds_MovimentoConsulta->limpaTitulosNegrito();
        ds_MovimentoConsulta->defineTituloNegrito(0, true);
    }
    dbg_MovimentoConsultaPeriodo->setEnabled(true);
    btn_Filtro->setEnabled(true);
    btn_MaisMenos->setEnabled(true);
    btn_ResumoNaConsulta->setEnabled(true);
    QFont fr = btn_ResumoNaConsulta->font();
    fr.setBold(true);
    fr.setItalic(true);
    btn_ResumoNaConsulta->setFont(fr);
    // The results start from nothing.
    for (QLabel *l : {lbl_TotalCreditosValor, lbl_TotalDebitosValor, lbl_SaldoAnteriorValor, lbl_TotalSaldo,
                      lbl_TotalDebitosPeriodo, lbl_TotalSaldoPeriodo, lbl_TotalCreditosPeriodo})
        l->setText(QStringLiteral("0,00"));
    lbl_QuantidadeCategorias->setText(QStringLiteral("0"));
    const ConsultaAtual::Valor zero;
    // Resets the colour as well as the text of the two labels that are coloured by sign, using a
    // default Valor.
    mostraValor(lbl_SaldoAnteriorValor, zero, true);
    mostraValor(lbl_TotalSaldo, zero, true);
    // The ranges as the run completed them.
    edt_ContaCodigoFinal->setText(r.filtro.contaFinal);
    edt_SubCategoriaCodigoInicial->setText(r.filtro.subCategoriaInicial);
    edt_SubCategoriaCodigoFinal->setText(r.filtro.subCategoriaFinal);
    edt_CategoriaCodigoInicial->setText(r.filtro.categoriaInicial);
    edt_CategoriaCodigoFinal->setText(r.filtro.categoriaFinal);
    habilitaFiltro(false);
    StatusBotoes(QStringLiteral("1"));
    posicionaRotulosPeriodo(r.comSaldoAnterior);
    // When the stage that failed is the previous balance, its labels keep the zeros set above.
    if (r.comSaldoAnterior && r.falha != Etapa::SaldoAnterior)
        mostraSaldoAnterior();
    // Whatever was already laid out stays on screen, and the filter opens again for another try.
    if (!r.ok()) {
        mostraRecusa(r.mensagem);
        return;
    }
    mostraListagem(r);
    // The summary panel.
    gb_FiltrosMovimento->hide();
    dbg_Resumos->show();
    const char *linha1[] = {"btn_SubCategoriaDebitoCreditoSaldo", "btn_CategoriaDebitoCreditoSaldo",
                            "btn_DiaDebitoCreditoSaldo",          "btn_MesDebitoCreditoSaldo",
                            "btn_AnoDebitoCreditoSaldo",          "btn_SaldoPeriodo",
                            "btn_SaldoMovimentoEfetivacao",       "btn_PrevistoRealizadoSaldo",
                            "btn_BaixadoNaoBaixadoSaldo"};
    const char *linha2[] = {"btn_ContaSubCategoriaDebitoCreditoSaldo", "btn_ContaCategoriaDebitoCreditoSaldo",
                            "btn_ContaDiaDebitoCreditoSaldo",          "btn_ContaMesDebitoCreditoSaldo",
                            "btn_ContaAnoDebitoCreditoSaldo",          "btn_ContaSaldoPeriodo",
                            "btn_ContaSaldoMovimentoEfetivacao",       "btn_ContaPrevistoRealizadoSaldo",
                            "btn_ContaBaixadoNaoBaixadoSaldo"};
    // Moves both rows of summary buttons to fixed heights, keeping each button's x.
    for (const char *n : linha1)
        if (QWidget *b = findChild<QWidget *>(QLatin1String(n)))
            b->move(b->x(), 149);
    for (const char *n : linha2)
        if (QWidget *b = findChild<QWidget *>(QLatin1String(n)))
            b->move(b->x(), 165);
    for (QPushButton *b : botoesResumo)
        b->show();
    dbg_MovimentoConsultaPeriodo->setFocus();
    // With an empty listing, only adding and cancelling stay enabled, and the popup menu is turned
    // off.
    if (dm->cds_MovimentoConsulta->isEmpty()) {
        sbt_MovimentoIncluir->setEnabled(true);
        sbt_MovimentoCancelar->setEnabled(true);
        for (QToolButton *b : {sbt_MovimentoEditar, sbt_MovimentoExcluir, sbt_MovimentoGravar, sbt_MovimentoDuplica,
                               sbt_MovimentoImprimir, sbt_ExportaExcel, sbt_MovimentoPesquisar,
                               sbt_SubstituiDescricao, sbt_MovimentoBaixar, sbt_MovimentoVinculaImagens, sbt_Recibo,
                               sbt_MovimentoGraficos})
            b->setEnabled(false);
        DesabilitaPoupopMenu();
    } else {
        HabilitaPoupopMenu();
    }
    // A re-run puts the date order and its mark back.
    if (c.EstadoConsulta == QLatin1String("C") && c.OrdemConsulta.contains(QLatin1String("MOV_DAT")))
        dbg_MovimentoConsultaPeriodoTitleClick(0);
    c.EstadoConsulta = QStringLiteral("S");
}

// Shows the database's refusal and returns the window to filter editing, with the buttons at
// status "0".
void TfrmMovimentoConsultaPeriodo::mostraRecusa(const QString &erro)
{
    // The database refused the statement: the user reads why and the
    // filter can be changed for another try.
    gg_RegistrosPeriodo->hide();
    StatusBotoes(QStringLiteral("0"));
    habilitaFiltro(true);
    gb_FiltrosMovimento->setEnabled(true);
    gb_FiltrosMovimento->show();
    bbt_MovimentoConsultar->setEnabled(true);
    MostraErro(erro);
}

// Only the previous balance is coloured by sign; the previous credits and debits keep their
// colour.
void TfrmMovimentoConsultaPeriodo::mostraSaldoAnterior()
{
    const ConsultaAtual::Totais &t = m_consulta.totais;
    mostraValor(lbl_TotalCreditosValor, t.creditosAnteriores, false);
    mostraValor(lbl_TotalDebitosValor, t.debitosAnteriores, false);
    mostraValor(lbl_SaldoAnteriorValor, t.saldoAnterior, true);
}

// Writes the run's results on screen: the first column's date field, the totals, the count and the
// current row.
void TfrmMovimentoConsultaPeriodo::mostraListagem(const ResultadoExecucao &r)
{
    const ConsultaAtual &c = m_consulta;
    const QString campoData =
        c.filtroConsultado.porDataMovimento ? QStringLiteral("MOV_DATMOV") : QStringLiteral("MOV_DATEFE");
    // Only the field of column 0 is replaced; the titles stay as they are.
    if (ds_MovimentoConsulta->fieldName(0) != campoData) {
        QStringList campos, titulos;
        for (int i = 0; i < ds_MovimentoConsulta->columnCount(); ++i) {
            campos << ds_MovimentoConsulta->fieldName(i);
            titulos << ds_MovimentoConsulta->title(i);
        }
        campos[0] = campoData;
        ds_MovimentoConsulta->setColumns(campos, titulos);
    }
    dbg_MovimentoConsultaPeriodo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ExcluiImagensdosLancamentos1->setVisible(r.listagem.temImagem);
    const ConsultaAtual::Totais &t = c.totais;
    // With no rows, the totals still show, editing and duplicating are turned off, and the method
    // returns before syncing the grid.
    if (r.listagem.quantidade == 0) {
        gg_RegistrosPeriodo->hide();
        mostraValor(lbl_TotalDebitosPeriodo, t.debitosPeriodo, false);
        mostraValor(lbl_TotalCreditosPeriodo, t.creditosPeriodo, false);
        mostraValor(lbl_TotalSaldoPeriodo, t.saldoPeriodo, false);
        mostraValor(lbl_TotalSaldo, t.saldoAtual, true);
        lbl_QuantidadeCategorias->setText(QStringLiteral("0"));
        ResumoNaConsulta(c.TipoResumo);
        sbt_MovimentoEditar->setEnabled(false);
        sbt_MovimentoDuplica->setEnabled(false);
        DesabilitaPoupopMenu();
        return;
    }
    // A refused save is reported, and the listing is still shown.
    if (r.listagem.gravacaoRecusada)
        dmPrincipal->avisaGravacaoRecusada(r.listagem.motivo);
    mostraValor(lbl_TotalSaldo, t.saldoAtual, true);
    mostraValor(lbl_TotalDebitosPeriodo, t.debitosPeriodo, false);
    mostraValor(lbl_TotalCreditosPeriodo, t.creditosPeriodo, false);
    mostraValor(lbl_TotalSaldoPeriodo, t.saldoPeriodo, true);
    lbl_QuantidadeCategorias->setText(QString::number(t.quantidade));
    ds_MovimentoConsulta->defineHoje(Principal::Agora().date());
    if (r.posicao.limpaModoLancamento)
        ModoLancamentoPeriodo.clear();
    sincronizaGrade();
    ResumoNaConsulta(c.TipoResumo);
    // With a date order the current row is selected; otherwise only the popup menu is turned on.
    if (r.posicao.ordemPorData)
        selecionaLinhaAtual();
    else
        HabilitaPoupopMenu();
    gg_RegistrosPeriodo->hide();
}

// Tipo "0" reruns the previous balance and "1" reruns the listing, both with the filter already
// consulted. A failure goes through mostraRecusa and returns false.
bool TfrmMovimentoConsultaPeriodo::ExecutaSQL(const QString &tipo)
{
    ResultadoExecucao r;
    if (tipo == QLatin1String("0")) {
        r = ExecutaSaldoAnteriorConsultado(*dmPrincipal, m_consulta);
        if (r.ok() && r.comSaldoAnterior)
            mostraSaldoAnterior();
    } else if (tipo == QLatin1String("1")) {
        r = ExecutaListagemConsultada(*dmPrincipal, m_consulta, opcoesExecucao());
        // The listing is drawn only when a query statement exists.
        if (r.ok() && !m_consulta.SqlConsulta.vazia())
            mostraListagem(r);
    }
    if (!r.ok()) {
        mostraRecusa(r.mensagem);
        return false;
    }
    return true;
}

// Points the grid's current index at the listing's row with NoUpdate, so the selection is left
// unchanged, and scrolls to it. Does nothing when the listing is closed or empty.
void TfrmMovimentoConsultaPeriodo::sincronizaGrade()
{
    const ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    if (!d->isActive() || d->isEmpty())
        return;
    const QModelIndex i = ds_MovimentoConsulta->index(d->recNo(), 0);
    dbg_MovimentoConsultaPeriodo->selectionModel()->setCurrentIndex(i, QItemSelectionModel::NoUpdate);
    dbg_MovimentoConsultaPeriodo->scrollTo(i);
}

void TfrmMovimentoConsultaPeriodo::selecionaLinhaAtual()
{
    const ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    // Selects the listing's current row in addition to any selection that already exists. A
    // negative row selects nothing.
    if (!d->isActive() || d->isEmpty() || d->recNo() < 0)
        return;
    dbg_MovimentoConsultaPeriodo->selectionModel()->select(ds_MovimentoConsulta->index(d->recNo(), 0),
                                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Rebuilds the sequence list from the selected rows. It is cleared first, so a closed listing
// leaves it empty.
void TfrmMovimentoConsultaPeriodo::atualizaSelecionados()
{
    ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    m_consulta.SequenciaisSelecionados.clear();
    if (!d->isActive())
        return;
    const int f = d->fieldIndex(QStringLiteral("MOV_SEQUE"));
    QModelIndexList linhas = dbg_MovimentoConsultaPeriodo->selectionModel()->selectedRows();
    // Rows are sorted, so the sequences follow listing order rather than the order in which they
    // were clicked.
    std::sort(linhas.begin(), linhas.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &i : linhas)
        m_consulta.SequenciaisSelecionados << d->valueAt(i.row(), f).toInt();
}

// --- the listing grid -------------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::dbg_MovimentoConsultaPeriodoTitleClick(int coluna)
{
    ConsultaAtual &c = m_consulta;
    ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    const QString id = idiomaDaJanela();
    // 1. every title back to plain
    VoltaTituloGrid(ds_MovimentoConsulta, dbg_MovimentoConsultaPeriodo);
    ds_MovimentoConsulta->limpaTitulosNegrito();
    // 2. and 3. the new order and its mark
    const OrdemTitulo o = OrdemPorTitulo(ds_MovimentoConsulta->fieldName(coluna), ds_MovimentoConsulta->title(coluna),
                                         c.OrdemConsulta, c.EstadoConsulta);
    c.OrdemConsulta = o.ordem;
    ds_MovimentoConsulta->setTitle(coluna, o.titulo);
    // 4.
    ds_MovimentoConsulta->defineTituloNegrito(coluna, true);
    // 5. and 6. the index, the current row kept
    if (d->isActive()) {
        // The order is applied to an open listing, then the grid follows the listing's row.
        AplicaOrdem(d, o);
        sincronizaGrade();
    }
    // 7. the widths
    const LargurasListagem l = LargurasPorTitulo(o.titulo);
    dbg_MovimentoConsultaPeriodo->setColumnWidth(1, l.subCategoria);
    dbg_MovimentoConsultaPeriodo->setColumnWidth(2, l.categoria);
    // Less what the description gave the dates and amounts.
    dbg_MovimentoConsultaPeriodo->setColumnWidth(
        4, l.descricao - dbg_MovimentoConsultaPeriodo->property("krvDescricaoCede").toInt());
    // 8. and 9. the order in words
    const QString dica = DicaPorTitulo(o.titulo, id);
    // A null hint keeps the earlier tooltip, and that tooltip is what TituloOrdemConsulta stores.
    if (!dica.isNull())
        dbg_MovimentoConsultaPeriodo->setToolTip(dica);
    c.TituloOrdemConsulta = dbg_MovimentoConsultaPeriodo->toolTip();
}

// A description cell's tooltip shows both dates and the full description. An image cell marked "S"
// opens the image linking. Any other cell shows the order hint again.
void TfrmMovimentoConsultaPeriodo::dbg_MovimentoConsultaPeriodoCellClick(int coluna)
{
    ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    const QString campo = ds_MovimentoConsulta->fieldName(coluna);
    if (d->isActive() && !d->isEmpty() && campo == QLatin1String("MOV_DESMOV")) {
        const QString id = idiomaDaJanela();
        const auto data = [d](const char *f) { return d->value(QLatin1String(f)).toDate().toString(QStringLiteral("dd/MM/yyyy")); };
        dbg_MovimentoConsultaPeriodo->setToolTip(texto(RotulosLinhaLancamento[0], id) + data("MOV_DATMOV")
                                                 + texto(RotulosLinhaLancamento[1], id) + data("MOV_DATEFE")
                                                 + texto(RotulosLinhaLancamento[2], id)
                                                 + d->asString(QStringLiteral("MOV_DESMOV")));
        return;
    }
    if (d->isActive() && !d->isEmpty() && campo == QLatin1String("IMAGEM")
        && d->asString(QStringLiteral("IMAGEM")) == QLatin1String("S")) {
        pressiona(sbt_MovimentoVinculaImagens);
        return;
    }
    dbg_MovimentoConsultaPeriodo->setToolTip(m_consulta.TituloOrdemConsulta);
}

// Hides the replace and search panels before editing, so neither stays open over the edit.
void TfrmMovimentoConsultaPeriodo::dbg_MovimentoConsultaPeriodoDblClick()
{
    gb_Substituir->hide();
    gb_MovimentoPesquisaPeriodo->hide();
    pressiona(sbt_MovimentoEditar);
}

// With rows present, any key first cancels the search panel. Enter then edits the row and Esc
// cancels. Every key except Esc selects the current row again.
void TfrmMovimentoConsultaPeriodo::dbg_MovimentoConsultaPeriodoKeyPress(QChar tecla)
{
    ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    if (d->isActive() && !d->isEmpty()) {
        pressiona(sbt_MovimentoPesquisaPeriodoCancelar);
        if (tecla == QChar(13))
            pressiona(sbt_MovimentoEditar);
        else if (tecla == QChar(27))
            pressiona(sbt_MovimentoCancelar);
    }
    if (tecla != QChar(27))
        selecionaLinhaAtual();
}

// Insert adds an entry. Delete deletes one only when cds_ContaCadastra is open and not empty.
// Every key release reselects the current row.
void TfrmMovimentoConsultaPeriodo::dbg_MovimentoConsultaPeriodoKeyUp(int tecla)
{
    if (tecla == 45)
        pressiona(sbt_MovimentoIncluir);
    else if (tecla == 46 && dmPrincipal->cds_ContaCadastra->isActive() && !dmPrincipal->cds_ContaCadastra->isEmpty())
        pressiona(sbt_MovimentoExcluir);
    selecionaLinhaAtual();
}

// Runs on each change of the listing's current row. It resets the grid's tooltip and shows the
// row's sequence under the navigator.
void TfrmMovimentoConsultaPeriodo::ds_MovimentoConsultaDataChange()
{
    ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    // Walks with the display suspended tell nobody of every row.
    // Neither do a closed listing.
    if (d->controlsDisabled() || !d->isActive())
        return;
    dbg_MovimentoConsultaPeriodo->setToolTip(m_consulta.TituloOrdemConsulta);
    const qint64 seq = SequencialAtual(d);
    // A sequence below 1 hides the label and sets the count to 0.
    if (seq < 1) {
        lbl_QuantidadeCategorias->setText(QStringLiteral("0"));
        lbl_Sequencial->hide();
    } else {
        lbl_Sequencial->show();
    }
    // Brazilian Portuguese digit grouping, for example 1234567 shown as "1.234.567".
    QLocale l(QLocale::Portuguese, QLocale::Brazil);
    lbl_Sequencial->setText(l.toString(seq));
    lbl_Sequencial->adjustSize();
    // Under the navigator, right-aligned with it: the few pixels between
    // the calculator and the navigator hold no number of seven digits.
    const QRect navegador = dbn_MoivmentoConsultasPeriodo->geometry();
    // The label's right edge lines up with the navigator's, one pixel below it.
    lbl_Sequencial->move(navegador.right() + 1 - lbl_Sequencial->width(), navegador.bottom() + 1);
}

// Duplicates the entry through the duplicate button's action, also while that button is disabled.
void TfrmMovimentoConsultaPeriodo::Duplicar1Click()
{
    pressiona(sbt_MovimentoDuplica);
}
