// The period query window's search in its listing: the panel's opening,
// its six options and the search itself. What matches is the logic
// library's (buscaperiodo), over the rows the listing holds; the search
// moves the current row and the grid's selection and changes no data.

#include "periodquery/frmmovimentoconsultaperiodo.h"

#include "core/coredicao.h"
#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/idioma.h"
#include "periodquery/buscaperiodo.h"
#include "periodquery/buscaperiodotexts.h"
#include "periodquery/consultaperiodotexts.h"
#include "periodquery/modelolistagemperiodo.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

using ConsultaPeriodoTexts::idiomaDaJanela;
using ConsultaPeriodoTexts::quebrasDeLinha;

namespace {

using BuscaPeriodo::Mensagem;
using OpcaoDaBusca = BuscaPeriodo::Opcao;

// Looks up the text in the window's language and passes it through quebrasDeLinha, so every search
// message follows the language the window was opened in.
QString textoBusca(const TextoIdiomas &t)
{
    return quebrasDeLinha(ConsultaPeriodoTexts::texto(t, idiomaDaJanela()));
}

// Shows m under the query window's message title. The box's return value is dropped, so a warning
// only informs; the caller decides whether to stop.
void avisa(Mensagem m)
{
    CaixaMensagem(textoBusca(ConsultaPeriodoTexts::TituloMensagem), textoBusca(BuscaPeriodoTexts::TextoMensagem(m)),
                  64);
}

// The options' radios and the inputs each one shows.
struct OpcaoBusca
{
    // The radio's object name, looked up inside gb_MovimentoPesquisaPeriodo; escolheOpcaoBusca
    // compares it with the clicked radio's objectName to find the chosen entry.
    const char *radio;
    // The value the search sends to BuscaPeriodo when this entry's radio is the checked one.
    OpcaoDaBusca opcao;
    // Slots left out in the initializer are null, so every loop over entradas tests each name
    // before looking it up.
    const char *entradas[3];  // the first one takes the focus
};
// Loops scan the entries in this order; when reading the checked option, the last checked entry in
// this order wins.
const OpcaoBusca OpcoesBusca[] = {
    {"rb_MovimentoPesquisaPorData", OpcaoDaBusca::Data, {"dtp_MovimentoPesquisaPorData"}},
    {"rb_MovimentoPesquisaPorSubCategoria", OpcaoDaBusca::SubCategoria,
     {"edt_MovimentoPesquisaPorSubCategoria", "sbt_MovimentoPesquisaPorSubCategoria"}},
    {"rb_MovimentoPesquisaPorCategoria", OpcaoDaBusca::Categoria,
     {"edt_MovimentoPesquisaPorCategoria", "sbt_MovimentoPesquisaPorCategoria"}},
    {"rb_MovimentoPesquisaPorDescricao", OpcaoDaBusca::Descricao, {"edt_MovimentoPesquisaPorDescricao"}},
    {"rb_MovimentoPesquisaPorObservacao", OpcaoDaBusca::Observacao, {"edt_MovimentoPesquisaPorObservacao"}},
    {"rb_MovimentoPesquisaPorValor", OpcaoDaBusca::Valor,
     {"edt_MovimentoPesquisaPorValorInicial", "lbl_ValorInicialAValorFinal", "edt_MovimentoPesquisaPorValorFinal"}},
};

} // namespace

// Connects the search panel once. Each option radio found in the group box gets a lambda that
// hands that exact radio to escolheOpcaoBusca. A radio or run button that is not in the box is
// skipped without an error.
void TfrmMovimentoConsultaPeriodo::ligaBusca()
{
    QGroupBox *b = gb_MovimentoPesquisaPeriodo;
    connect(sbt_MovimentoPesquisar, &QToolButton::clicked, this,
            &TfrmMovimentoConsultaPeriodo::sbt_MovimentoPesquisarClick);
    for (const OpcaoBusca &o : OpcoesBusca)
        if (auto *r = b->findChild<QRadioButton *>(QLatin1String(o.radio)))
            connect(r, &QRadioButton::clicked, this, [this, r] { escolheOpcaoBusca(r); });
    if (auto *e = b->findChild<QToolButton *>(QStringLiteral("sbt_MovimentoPesquisaDataDescricaoValor")))
        connect(e, &QToolButton::clicked, this, &TfrmMovimentoConsultaPeriodo::sbt_MovimentoPesquisaDataDescricaoValorClick);
    // The description and the observation are typed in upper case.
    for (const char *nome : {"edt_MovimentoPesquisaPorDescricao", "edt_MovimentoPesquisaPorObservacao"})
        if (auto *e = b->findChild<QLineEdit *>(QLatin1String(nome)))
            maiusculasAoDigitar(e);
}

// Resets the panel each time it opens, so a choice from an earlier search never carries over.
void TfrmMovimentoConsultaPeriodo::sbt_MovimentoPesquisarClick()
{
    QGroupBox *b = gb_MovimentoPesquisaPeriodo;
    // 1. and 2. the panel under a shorter grid, which stays usable
    StatusBotoes(QStringLiteral("2"));
    // Keeps the grid's width and sets its height to 313 pixels, which leaves room for the panel.
    dbg_MovimentoConsultaPeriodo->resize(dbg_MovimentoConsultaPeriodo->width(), 313);
    // 3. no option chosen, no input shown; only the description is emptied
    sbt_MovimentoPesquisaPeriodoCancelar->show();
    for (const OpcaoBusca &o : OpcoesBusca) {
        if (auto *r = b->findChild<QRadioButton *>(QLatin1String(o.radio))) {
            // An auto-exclusive radio that is checked cannot be unchecked by setChecked(false) on
            // its own. Exclusivity is turned off for the uncheck and then restored, so later
            // clicks still make the radios exclusive.
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
        // Hides the inputs of every option, including the label between the two values, so none
        // show until an option is chosen.
        for (const char *nome : o.entradas)
            if (nome)
                if (QWidget *w = b->findChild<QWidget *>(QLatin1String(nome)))
                    w->hide();
    }
    // The other inputs keep their earlier text and show it again when their option is chosen.
    if (auto *e = b->findChild<QLineEdit *>(QStringLiteral("edt_MovimentoPesquisaPorDescricao")))
        e->clear();
}

// Shows only the chosen option's inputs, puts translated hints in place and moves the focus. It is
// reached both from the radios' click lambdas and from the rb_*Click handlers below.
void TfrmMovimentoConsultaPeriodo::escolheOpcaoBusca(QRadioButton *radio)
{
    QGroupBox *b = gb_MovimentoPesquisaPeriodo;
    // The rb_*Click handlers do not come from a click, so the radio is checked here. The group's
    // auto-exclusivity then unchecks the other radios.
    if (!radio->isChecked())
        radio->setChecked(true);
    QWidget *primeiro = nullptr;
    for (const OpcaoBusca &o : OpcoesBusca) {
        // The chosen entry is matched by object name, not by pointer, so a radio only has to carry
        // the name used in OpcoesBusca.
        const bool escolhida = QLatin1String(o.radio) == radio->objectName();
        for (const char *nome : o.entradas) {
            QWidget *w = nome ? b->findChild<QWidget *>(QLatin1String(nome)) : nullptr;
            if (!w)
                continue;
            w->setVisible(escolhida);
            // The focus goes to the first input of the chosen option that is found. If the first
            // name is missing from the box, the next one found takes the focus.
            if (escolhida && !primeiro)
                primeiro = w;
        }
    }
    // The design hints are the Portuguese ones.
    const QString id = idiomaDaJanela();
    // Under any other language, each listed component's hint and the text between the two values
    // are replaced with that language's text.
    if (id != QLatin1String("P")) {
        for (int i = 0; i < BuscaPeriodoTexts::QuantidadeDicasOpcoes; ++i) {
            const BuscaPeriodoTexts::DicaOpcao &d = BuscaPeriodoTexts::DicasOpcoes[i];
            if (QWidget *w = b->findChild<QWidget *>(QLatin1String(d.componente)))
                w->setToolTip(ConsultaPeriodoTexts::texto(d.texto, id));
        }
        if (auto *l = b->findChild<QLabel *>(QStringLiteral("lbl_ValorInicialAValorFinal")))
            l->setText(ConsultaPeriodoTexts::texto(BuscaPeriodoTexts::RotuloValorInicialAValorFinal, id));
    }
    // If the chosen option has no input in the box, the focus stays where it was.
    if (primeiro)
        PassaParaCampo(primeiro);
}

// Each rb_*Click handler looks up its radio by name and goes through the same path as a click.
void TfrmMovimentoConsultaPeriodo::rb_MovimentoPesquisaPorDataClick()
{
    escolheOpcaoBusca(gb_MovimentoPesquisaPeriodo->findChild<QRadioButton *>(QStringLiteral("rb_MovimentoPesquisaPorData")));
}

void TfrmMovimentoConsultaPeriodo::rb_MovimentoPesquisaPorSubCategoriaClick()
{
    escolheOpcaoBusca(
        gb_MovimentoPesquisaPeriodo->findChild<QRadioButton *>(QStringLiteral("rb_MovimentoPesquisaPorSubCategoria")));
}

void TfrmMovimentoConsultaPeriodo::rb_MovimentoPesquisaPorCategoriaClick()
{
    escolheOpcaoBusca(
        gb_MovimentoPesquisaPeriodo->findChild<QRadioButton *>(QStringLiteral("rb_MovimentoPesquisaPorCategoria")));
}

void TfrmMovimentoConsultaPeriodo::rb_MovimentoPesquisaPorDescricaoClick()
{
    escolheOpcaoBusca(
        gb_MovimentoPesquisaPeriodo->findChild<QRadioButton *>(QStringLiteral("rb_MovimentoPesquisaPorDescricao")));
}

void TfrmMovimentoConsultaPeriodo::rb_MovimentoPesquisaPorObservacaoClick()
{
    escolheOpcaoBusca(
        gb_MovimentoPesquisaPeriodo->findChild<QRadioButton *>(QStringLiteral("rb_MovimentoPesquisaPorObservacao")));
}

void TfrmMovimentoConsultaPeriodo::rb_MovimentoPesquisaPorValorClick()
{
    escolheOpcaoBusca(gb_MovimentoPesquisaPeriodo->findChild<QRadioButton *>(QStringLiteral("rb_MovimentoPesquisaPorValor")));
}

// Shows the listing's current row as the grid's only selected row, then loads the title and
// question into the members the search loop reads. Call it after setRecNo, or the grid shows the
// previous row.
void TfrmMovimentoConsultaPeriodo::ContinuaBuscaSimOuNao()
{
    dbg_MovimentoConsultaPeriodo->clearSelection();
    sincronizaGrade();
    selecionaLinhaAtual();
    const QString id = idiomaDaJanela();
    TituloContinuaBusca = ConsultaPeriodoTexts::texto(BuscaPeriodoTexts::TituloContinuaBusca, id);
    PerguntaContinuaBusca = ConsultaPeriodoTexts::texto(BuscaPeriodoTexts::ContinuaBusca, id);
}

// Reads the panel and the period filter, lets BuscaPeriodo prepare the criterion and then walks
// the matches. Only the current row and the selection change.
void TfrmMovimentoConsultaPeriodo::sbt_MovimentoPesquisaDataDescricaoValorClick()
{
    QGroupBox *b = gb_MovimentoPesquisaPeriodo;
    ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    QTableView *g = dbg_MovimentoConsultaPeriodo;
    const auto edit = [b](const char *nome) { return b->findChild<QLineEdit *>(QLatin1String(nome)); };
    // 1. The grid is not repainted row by row: the matches are found over
    // the listing's rows without moving its current row, which moves only
    // to show a match.
    g->clearSelection();

    // 2. the option checked
    OpcaoDaBusca opcao = OpcaoDaBusca::Nenhuma;
    // Only a checked radio sets the option, so with no radio checked it stays Nenhuma.
    for (const OpcaoBusca &o : OpcoesBusca)
        if (auto *r = b->findChild<QRadioButton *>(QLatin1String(o.radio)); r && r->isChecked())
            opcao = o.opcao;
    // With no option chosen or a closed listing, the method returns before reading any input and
    // shows no message.
    if (opcao == OpcaoDaBusca::Nenhuma || !d->isActive())
        return;
    BuscaPeriodo::Entradas e;
    e.data = dtp_MovimentoPesquisaPorData->date();
    e.dataInicial = dtp_DataInicial->date();
    e.dataFinal = dtp_DataFinal->date();
    e.porDataMovimento = rb_DataMovimento->isChecked();
    e.porValorPrevisto = rb_ValorPrevisto->isChecked();
    e.subCategoria = edit("edt_MovimentoPesquisaPorSubCategoria")->text();
    e.categoria = edit("edt_MovimentoPesquisaPorCategoria")->text();
    e.descricao = edit("edt_MovimentoPesquisaPorDescricao")->text();
    e.observacao = edit("edt_MovimentoPesquisaPorObservacao")->text();
    e.valorInicial = edit("edt_MovimentoPesquisaPorValorInicial")->text();
    e.valorFinal = edit("edt_MovimentoPesquisaPorValorFinal")->text();
    // Prepara returns the criterion, whether to search, a warning and the value texts. The caller
    // acts on each part in turn.
    const BuscaPeriodo::Preparo p = BuscaPeriodo::Prepara(opcao, e);
    // The value boxes get back the texts Prepara produced, so the range shown is the one searched.
    if (opcao == OpcaoDaBusca::Valor) {
        edit("edt_MovimentoPesquisaPorValorInicial")->setText(p.textoValorInicial);
        edit("edt_MovimentoPesquisaPorValorFinal")->setText(p.textoValorFinal);
    }
    // The warning does not stop the search by itself. Only p.busca being false, or an empty
    // listing, ends it here.
    if (p.aviso != Mensagem::Nenhuma)
        avisa(p.aviso);
    if (!p.busca || d->isEmpty())
        return;

    // The date locates the first row on that day, without a question; the
    // current row stays where it was when there is none.
    if (opcao == OpcaoDaBusca::Data) {
        // A negative row means no row has that date.
        const int linha = BuscaPeriodo::LinhaDaData(d, p.criterio);
        if (linha < 0)
            avisa(Mensagem::DataNaoEncontrada);
        else
            d->setRecNo(linha);
        // Runs in both branches; when nothing was found it reselects the row that was already
        // current.
        sincronizaGrade();
        selecionaLinhaAtual();
        return;
    }

    // 3. each match from the first row to the last, with the question
    for (int linha : BuscaPeriodo::LinhasQueCasam(d, p.criterio)) {
        d->setRecNo(linha);
        ContinuaBuscaSimOuNao();
        // A reply of 7 ends the search at this match; any other reply moves on to the next one.
        if (CaixaMensagem(TituloContinuaBusca, PerguntaContinuaBusca, 36) == 7) {
            // The match stays the current and the only selected row.
            pressiona(sbt_MovimentoPesquisaPeriodoCancelar);
            return;
        }
        // For every option but Valor, each match is deselected before the next one is shown. With
        // Valor, the last match also stays selected after the loop, since neither last() nor
        // sincronizaGrade changes the selection.
        if (opcao != OpcaoDaBusca::Valor)
            g->selectionModel()->select(ds_MovimentoConsulta->index(linha, 0),
                                        QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
    // 4. past the last row: the last one is current
    d->last();
    sincronizaGrade();
    // Also shown when no row matched: the loop then runs zero times and the last row becomes
    // current.
    avisa(Mensagem::FimDaPesquisa);
}
