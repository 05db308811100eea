// The period query window's filter at work: its steppers and range
// buttons, the period buttons, the lookup buttons, the re-query after every
// filter change, Cancelar, the panel switches and the "+ -" tally, and the
// conventions of its fields (colour, Enter and Esc, the digits-only rule,
// F2, the arrow walk). The decisions are the logic library's
// (filtroperiodo); this file reads and writes the controls.

#include "periodquery/frmmovimentoconsultaperiodo.h"

#include "core/caixamensagem.h"
#include "core/coredicao.h"
#include "core/dmprincipal.h"
#include "core/titulogrid.h"
#include "core/frmpesquisa.h"
#include "core/globals.h"
#include "core/idioma.h"
#include "core/parametros.h"
#include "core/principal.h"
#include "periodquery/consultaperiodotexts.h"
#include "periodquery/filtroperiodo.h"
#include "periodquery/listagemperiodo.h"
#include "periodquery/modelolistagemperiodo.h"
#include "periodquery/substituicaoperiodotexts.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

using namespace ConsultaPeriodoTexts;

using ConsultaPeriodoTexts::idiomaDaJanela;
using ConsultaPeriodoTexts::quebrasDeLinha;

namespace {

// The greyed colour of the tally's empty total.
const QColor CorApagada(190, 190, 190);

// The filter's code edits, by range and side.
struct EditFaixa
{
    // The range kind chooses which register dataset the range-button handler searches. The field
    // named in campo is the column of that dataset handed to AplicaBotaoFaixa.
    TipoFaixa tipo;
    const char *inicial;
    const char *final;
    const char *campo;
};
// Entries are addressed by position: the range buttons, the Todas and Limpar buttons, and
// saiCampo's eleva all use 0, 1 and 2 for the account, subcategory and category pairs. Reordering
// this table changes which pair each of them moves.
const EditFaixa EditsFaixa[] = {
    {TipoFaixa::Conta, "edt_ContaCodigoInicial", "edt_ContaCodigoFinal", "CON_CODIGO"},
    {TipoFaixa::SubCategoria, "edt_SubCategoriaCodigoInicial", "edt_SubCategoriaCodigoFinal", "SUB_CODIGO"},
    {TipoFaixa::Categoria, "edt_CategoriaCodigoInicial", "edt_CategoriaCodigoFinal", "CAT_CODIGO"},
};

// The lookup buttons: the edit that receives the code, the dialog's
// caption and kind, the lookup kind noted, and what follows.
struct BotaoPesquisa
{
    const char *botao;
    const char *destino;
    // The caption is dereferenced only when the button is clicked and rendered then in the
    // window's language. The tipo text is handed to ExibePesquisa, and origem is stored in
    // OrigemPesquisa before the dialog opens.
    const TextoIdiomas *titulo;
    const char *tipo;
    const char *origem;
    bool todasContasN;       // TodasContas := "N" first
    const char *copiaPara;   // the edit that then takes the target's text
};
// An entry whose button is not found is skipped when the buttons are wired. After the dialog
// returns, an entry with copiaPara copies its target's text to that edit unconditionally. So a
// lookup from an initial edit fills both sides of its pair, and a dismissed lookup still copies
// the initial edit's current text.
const BotaoPesquisa BotoesPesquisa[] = {
    {"sbt_ContaPesquisaInicial", "edt_ContaCodigoInicial", &TituloPesquisaContas, "1", "C", true,
     "edt_ContaCodigoFinal"},
    {"sbt_ContaPesquisaFinal", "edt_ContaCodigoFinal", &TituloPesquisaContas, "1", "C", true, nullptr},
    {"sbt_SubCategoriaPesquisaInicial", "edt_SubCategoriaCodigoInicial", &TituloPesquisaSubCategorias, "3", "S",
     false, "edt_SubCategoriaCodigoFinal"},
    {"sbt_SubCategoriaPesquisaFinal", "edt_SubCategoriaCodigoFinal", &TituloPesquisaSubCategorias, "3", "S", false,
     nullptr},
    {"sbt_CategoriaPesquisaInicial", "edt_CategoriaCodigoInicial", &TituloPesquisaCategorias, "2", "O", false,
     "edt_CategoriaCodigoFinal"},
    {"sbt_CategoriaPesquisaFinal", "edt_CategoriaCodigoFinal", &TituloPesquisaCategorias, "2", "O", false, nullptr},
    {"sbt_ContaPesquisa", "edt_ContaCodigo", &TituloPesquisaContas, "1", "C", false, nullptr},
    {"sbt_SubCategoriaPesquisa", "edt_MovimentoSubCategoria", &TituloPesquisaSubCategorias, "3", "S", false, nullptr},
    {"sbt_CategoriaPesquisa", "edt_MovimentoCategoria", &TituloPesquisaCategorias, "2", "O", false, nullptr},
    {"sbt_MovimentoPesquisaPorSubCategoria", "edt_MovimentoPesquisaPorSubCategoria", &TituloPesquisaSubCategorias,
     "3", "S", false, nullptr},
    {"sbt_MovimentoPesquisaPorCategoria", "edt_MovimentoPesquisaPorCategoria", &TituloPesquisaCategorias, "2", "O",
     false, nullptr},
    // the replace panel's, with captions of their own
    {"sbt_ContaPesquisaSubstituir", "edt_ContaSubstituir", &SubstituicaoPeriodoTexts::TituloPesquisaContas, "1", "C",
     false, nullptr},
    {"sbt_ContaPesquisaSubstituirPor", "edt_ContaSubstituirPor", &SubstituicaoPeriodoTexts::TituloPesquisaContas, "1",
     "C", false, nullptr},
    {"sbt_CategoriaPesquisaSubstituir", "edt_CategoriaSubstituir", &SubstituicaoPeriodoTexts::TituloPesquisaCategorias,
     "2", "O", false, nullptr},
    {"sbt_CategoriaPesquisaSubstituirPor", "edt_CategoriaSubstituirPor",
     &SubstituicaoPeriodoTexts::TituloPesquisaCategorias, "2", "O", false, nullptr},
    {"sbt_SubCategoriaPesquisaSubstituir", "edt_SubCategoriaSubstituir",
     &SubstituicaoPeriodoTexts::TituloPesquisaSubcategorias, "3", "S", false, nullptr},
    {"sbt_SubCategoriaPesquisaSubstituirPor", "edt_SubCategoriaSubstituirPor",
     &SubstituicaoPeriodoTexts::TituloPesquisaSubcategorias, "3", "S", false, nullptr},
};

// The period buttons.
struct BotaoData
{
    const char *nome;
    BotaoPeriodo botao;
};
// Each name is looked up with findChild when the buttons are wired, and a name with no matching
// button simply gets no connection.
const BotaoData BotoesData[] = {
    {"btn_DataInicialRetroceMes", BotaoPeriodo::InicialRetroceMes},
    {"btn_DataInicialAvancaMes", BotaoPeriodo::InicialAvancaMes},
    {"btn_DataInicialRetroceAno", BotaoPeriodo::InicialRetroceAno},
    {"btn_DataInicialAvancaAno", BotaoPeriodo::InicialAvancaAno},
    {"btn_DataFinalRetrocedeMes", BotaoPeriodo::FinalRetrocedeMes},
    {"btn_DataFinalAvancaMes", BotaoPeriodo::FinalAvancaMes},
    {"btn_DataFiinalRetrocedeAno", BotaoPeriodo::FinalRetrocedeAno},
    {"btn_DataFinalAvancaAno", BotaoPeriodo::FinalAvancaAno},
    {"btn_MesAtual", BotaoPeriodo::MesAtual},
    {"btn_MovimentoAnoAtual", BotaoPeriodo::AnoAtual},
    {"btn_JaneiroMesAtual", BotaoPeriodo::JaneiroMesAtual},
};

// Fields of the other panels that take codes only, and the money fields.
const char *const CamposCodigo[] = {
    "edt_ContaCodigo", "edt_MovimentoParcelas", "edt_MovimentoSubCategoria", "edt_MovimentoCategoria",
    "edt_MovimentoPesquisaPorSubCategoria", "edt_MovimentoPesquisaPorCategoria", "edt_ContaSubstituir",
    "edt_ContaSubstituirPor", "edt_SubCategoriaSubstituir", "edt_SubCategoriaSubstituirPor",
    "edt_CategoriaSubstituir", "edt_CategoriaSubstituirPor"};
// Of those, the ones whose text obeys the digits-only rule.
const char *const CamposSoDigitos[] = {
    "edt_ContaCodigo", "edt_MovimentoSubCategoria", "edt_MovimentoCategoria",
    "edt_MovimentoPesquisaPorSubCategoria", "edt_MovimentoPesquisaPorCategoria", "edt_SubCategoriaSubstituir",
    "edt_SubCategoriaSubstituirPor", "edt_CategoriaSubstituir", "edt_CategoriaSubstituirPor"};

} // namespace

// The window's fields tell it their focus, keys and clicks through this.
class TfrmMovimentoConsultaPeriodo::FiltroCampos : public QObject
{
public:
    // The filter is parented to the window, so Qt deletes it with the window unless desligaFiltro
    // deletes it first.
    explicit FiltroCampos(TfrmMovimentoConsultaPeriodo *janela) : QObject(janela), m_janela(janela) {}

    // The roles a field plays; a field may play several.
    enum Papel {
        Cor = 1,        // light yellow while typed in
        F2 = 2,         // F2 runs the query
        Teclas = 4,     // Enter and Esc by the filter's table
        Seta = 8,       // the arrow walk
        Codigo = 16,    // digits, Backspace and Tab only
        Clique = 32,    // a click resets TodasContas / TodosLancamentos
    };
    // Roles accumulate: a second liga on the same widget ORs in the new bits. That is how
    // edt_ContaCodigo gets Cor and Seta from the panel loop and Codigo from CamposCodigo. A null
    // widget is ignored, so findChild misses cost nothing. For a date edit, its inner line edit is
    // filtered too and mapped back to the date edit, so events on its text resolve to the date
    // edit's roles.
    void liga(QWidget *w, int papeis)
    {
        if (!w)
            return;
        m_papeis[w] |= papeis;
        w->installEventFilter(this);
        // A date picker's clicks land on its text.
        if (auto *d = qobject_cast<QDateEdit *>(w))
            if (auto *e = d->findChild<QLineEdit *>()) {
                m_dono[e] = w;
                e->installEventFilter(this);
            }
    }
    // An unregistered object reports 0, which trataEventoCampo takes as a field with nothing to
    // do.
    int papeis(QObject *o) const { return m_papeis.value(o, 0); }
    // A date edit's inner line edit maps to its date edit; any other object is returned as itself,
    // or as null when it is not a widget.
    QWidget *dono(QObject *o) const
    {
        if (m_dono.contains(o))
            return m_dono.value(o);
        return qobject_cast<QWidget *>(o);
    }

protected:
    // The window decides first; only an event it does not consume goes on to QObject's default
    // filtering.
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        return m_janela->trataEventoCampo(objeto, evento) || QObject::eventFilter(objeto, evento);
    }

private:
    TfrmMovimentoConsultaPeriodo *m_janela;
    // The roles are keyed by the widget passed to liga, never by a date edit's inner line edit.
    QHash<QObject *, int> m_papeis;
    // Maps each date edit's inner line edit to the date edit that owns it.
    QHash<QObject *, QWidget *> m_dono;
};

// Every widget is found by object name at the moment this runs, so a widget created afterwards
// gets no roles and no connections. desligaFiltro undoes the field filter.
void TfrmMovimentoConsultaPeriodo::ligaFiltro()
{
    auto *f = m_filtroCampos = new FiltroCampos(this);
    using P = FiltroCampos::Papel;
    const auto w = [this](const QString &nome) { return findChild<QWidget *>(nome); };

    // --- the fields -------------------------------------------------------------
    QList<QWidget *> palavras;
    // The word edits are gathered in list order, and the same order is used for the Enter and Tab
    // walk further down.
    for (QLineEdit *e : edt_Contendo + edt_Ou + edt_Exceto)
        palavras << e;
    for (const EditFaixa &e : EditsFaixa)
        for (const char *nome : {e.inicial, e.final}) {
            auto *edit = findChild<QLineEdit *>(QLatin1String(nome));
            // Only the account pair gets Clique, so a click there resets TodasContas; the
            // subcategory and category pairs have no click rule.
            f->liga(edit, P::Cor | P::F2 | P::Teclas | P::Seta | (e.tipo == TipoFaixa::Conta ? P::Clique : 0));
            // setText is called only when the rule changes the text, so the textChanged that
            // setText raises again stops once the text already obeys the rule.
            connect(edit, &QLineEdit::textChanged, this, [edit](const QString &texto) {
                const QString regra = RegraSoDigitos(texto);
                if (regra != texto)
                    edit->setText(regra);
            });
        }
    for (QDateEdit *d : {dtp_DataInicial, dtp_DataFinal})
        f->liga(d, P::Cor | P::F2 | P::Teclas | P::Seta | P::Clique);
    for (QWidget *p : palavras)
        f->liga(p, P::Cor | P::F2 | P::Teclas | P::Seta);
    // F2 from the filter's buttons and radios, the panel switches and the boxes.
    for (QAbstractButton *b : gb_ContaPeriodoMovimentoConsulta->findChildren<QAbstractButton *>())
        f->liga(b, P::F2);
    // These switches and boxes take only the F2 role, so F2 runs the query from them too, with no
    // colour or walk.
    for (QWidget *b : std::initializer_list<QWidget *>{
             chb_SaldoAnterior, chb_SaldoPeriodo, btn_Filtro, btn_ResumoNaConsulta, btn_MaisMenos,
             chb_ComSaldoAnterior, chb_Baixados, chb_NaoBaixados, chb_ConsiderarNaoBaixadosNoSaldoAtual, chb_Credito,
             chb_Debito, chb_ConsiderarNaoBaixadosNoSaldoAnterior})
        f->liga(b, P::F2);
    // The other panels' fields: colour, the walk, the code filter.
    for (QWidget *painel : std::initializer_list<QWidget *>{pg_MovimentoCadastra, gb_MovimentoPesquisaPeriodo,
                                                           gb_Substituir})
        for (QWidget *c : painel->findChildren<QWidget *>()) {
            const bool entrada = qobject_cast<QLineEdit *>(c) || qobject_cast<QDateEdit *>(c)
                                 || qobject_cast<QComboBox *>(c) || qobject_cast<QTextEdit *>(c);
            // Only named input widgets count. The inner line edit of a date edit is skipped
            // because liga already reaches it through its date edit.
            if (!entrada || qobject_cast<QDateEdit *>(c->parentWidget()) || c->objectName().isEmpty())
                continue;
            // Every such field gets the colour, and the arrow walk only where CampoDaCaminhada
            // accepts its name.
            f->liga(c, P::Cor | (CampoDaCaminhada(c->objectName()) ? P::Seta : 0));
        }
    for (const char *nome : CamposCodigo)
        f->liga(w(QLatin1String(nome)), P::Codigo);
    // Only this subset gets the text rewrite. edt_MovimentoParcelas, edt_ContaSubstituir and
    // edt_ContaSubstituirPor keep just the keystroke filter, so text set into them is not passed
    // through RegraSoDigitos here.
    for (const char *nome : CamposSoDigitos)
        if (auto *e = findChild<QLineEdit *>(QLatin1String(nome)))
            connect(e, &QLineEdit::textChanged, this, [e](const QString &texto) {
                const QString regra = RegraSoDigitos(texto);
                if (regra != texto)
                    e->setText(regra);
            });

    // The lookup buttons take no focus; Enter walks the filter's fields in
    // their order, then the words row by row, then reaches the query button.
    for (const BotaoPesquisa &b : BotoesPesquisa)
        if (QWidget *bt = w(QLatin1String(b.botao)))
            bt->setFocusPolicy(Qt::NoFocus);
    // setTabOrder links each entry to the next: account pair, dates, subcategory pair, category
    // pair, word edits, then the query button. focaProximo's focusNextPrevChild follows this
    // chain.
    QList<QWidget *> ordem = {edt_ContaCodigoInicial, edt_ContaCodigoFinal, dtp_DataInicial, dtp_DataFinal,
                              edt_SubCategoriaCodigoInicial, edt_SubCategoriaCodigoFinal,
                              edt_CategoriaCodigoInicial, edt_CategoriaCodigoFinal};
    ordem += palavras;
    ordem << bbt_MovimentoConsultar;
    for (int i = 1; i < ordem.size(); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);

    // --- the range buttons ----------------------------------------------------------
    const char *passos[] = {"Primeiro", "Retrocede", "Avanca", "Ultimo"};
    // botoesPasso is indexed by the same p as passos. So the name built with passos[2] is
    // connected to BotaoFaixa::Avanca.
    const BotaoFaixa botoesPasso[] = {BotaoFaixa::Primeiro, BotaoFaixa::Retrocede, BotaoFaixa::Avanca,
                                      BotaoFaixa::Ultimo};
    const char *codigos[] = {"Conta", "SubCategoria", "Categoria"};
    // The lambda works on a copy of the pair's texts, which AplicaBotaoFaixa edits. On failure the
    // edits and TodasContas stay as they were and only the error is shown. On success both edits
    // are written back and the query is redone.
    const auto faixa = [this](int indice, LadoFaixa lado, BotaoFaixa botao) {
        const EditFaixa &e = EditsFaixa[indice];
        auto *ini = findChild<QLineEdit *>(QLatin1String(e.inicial));
        auto *fim = findChild<QLineEdit *>(QLatin1String(e.final));
        ClientDataSet *dados = e.tipo == TipoFaixa::Conta          ? dmPrincipal->cds_ContaCadastra
                               : e.tipo == TipoFaixa::SubCategoria ? dmPrincipal->cds_SubCategoriaCadastra
                                                                   : dmPrincipal->cds_CategoriaCadastra;
        FaixaCodigos f{ini->text(), fim->text()};
        const ResultadoFaixa r =
            AplicaBotaoFaixa(e.tipo, lado, botao, f, Registro{dados, QLatin1String(e.campo)}, idiomaDaJanela());
        if (!r.ok) {
            MostraErro(quebrasDeLinha(r.erro));
            return;
        }
        if (e.tipo == TipoFaixa::Conta)
            m_consulta.TodasContas = botao == BotaoFaixa::Todas ? QStringLiteral("S") : QStringLiteral("N");
        ini->setText(f.inicial);
        fim->setText(f.final);
        Recalcula();
    };
    for (int c = 0; c < 3; ++c) {
        for (int l = 0; l < 2; ++l)
            for (int p = 0; p < 4; ++p) {
                // For example, c = 1, l = 0 and p = 1 build btn_SubCategoriaInicialRetrocede,
                // which runs BotaoFaixa::Retrocede on the initial side of the subcategory pair.
                const QString nome = QLatin1String("btn_") + QLatin1String(codigos[c])
                                     + (l == 0 ? QLatin1String("Inicial") : QLatin1String("Final"))
                                     + QLatin1String(passos[p]);
                if (auto *b = findChild<QAbstractButton *>(nome))
                    connect(b, &QAbstractButton::clicked, this,
                            [faixa, c, l, p, botoesPasso] { faixa(c, LadoFaixa(l), botoesPasso[p]); });
            }
    }
    // Todas and Limpar are each passed the initial side of their pair.
    const std::pair<const char *, std::pair<int, BotaoFaixa>> todasLimpar[] = {
        {"btn_TodasAsContas", {0, BotaoFaixa::Todas}},
        {"btn_TodasAsSubCategorias", {1, BotaoFaixa::Todas}},
        {"btn_TodasAsCategorias", {2, BotaoFaixa::Todas}},
        {"btn_LimparSubCategorias", {1, BotaoFaixa::Limpar}},
        {"btn_LimparCategorias", {2, BotaoFaixa::Limpar}}};
    for (const auto &[nome, acao] : todasLimpar)
        if (auto *b = findChild<QAbstractButton *>(QLatin1String(nome)))
            connect(b, &QAbstractButton::clicked, this,
                    [faixa, acao = acao] { faixa(acao.first, LadoFaixa::Inicial, acao.second); });
    connect(btn_ContaPrincipal, &QPushButton::clicked, this, &TfrmMovimentoConsultaPeriodo::btn_ContaPrincipalClick);
    connect(btn_FixaConta, &QPushButton::clicked, this, &TfrmMovimentoConsultaPeriodo::btn_FixaContaClick);
    connect(btn_TodoMovimentoCadastrado, &QPushButton::clicked, this,
            &TfrmMovimentoConsultaPeriodo::btn_TodoMovimentoCadastradoClick);

    // --- the period buttons -------------------------------------------------------------
    for (const BotaoData &bd : BotoesData)
        if (auto *b = findChild<QAbstractButton *>(QLatin1String(bd.nome)))
            connect(b, &QAbstractButton::clicked, this, [this, botao = bd.botao] {
                // The period state is built from the two dates plus the remembered end-of-month,
                // day and year values, and AplicaBotaoPeriodo moves it relative to today. Only the
                // dates, FimDeMesDataFinal and AnoCorrente are copied back. DiaDataFinal and
                // TextoDiaDataFinal are read but never written here; saiCampo refreshes them when
                // the final date is left.
                ConsultaAtual &c = m_consulta;
                EstadoPeriodo e;
                e.inicial = dtp_DataInicial->date();
                e.final = dtp_DataFinal->date();
                e.fimDeMesDataFinal = c.FimDeMesDataFinal;
                e.diaDataFinal = c.DiaDataFinal;
                e.textoDiaDataFinal = c.TextoDiaDataFinal;
                e.anoCorrente = c.AnoCorrente;
                AplicaBotaoPeriodo(botao, e, Principal::Agora().date());
                dtp_DataInicial->setDate(e.inicial);
                dtp_DataFinal->setDate(e.final);
                c.FimDeMesDataFinal = e.fimDeMesDataFinal;
                c.AnoCorrente = e.anoCorrente;
                // A period chosen by button drops the all-entries mode set by
                // btn_TodoMovimentoCadastradoClick.
                c.TodosLancamentos = QStringLiteral("N");
                Recalcula();
            });

    // --- the lookup buttons ---------------------------------------------------------------
    for (const BotaoPesquisa &bp : BotoesPesquisa)
        if (auto *b = findChild<QAbstractButton *>(QLatin1String(bp.botao)))
            connect(b, &QAbstractButton::clicked, this, [this, bp] {
                // The table entry is captured by value, and the target edit is looked up afresh at
                // each click; a missing target ends the click with nothing changed.
                auto *destino = findChild<QLineEdit *>(QLatin1String(bp.destino));
                if (!destino)
                    return;
                // Only the filter's two account lookups clear TodasContas; every other lookup
                // leaves it as it was.
                if (bp.todasContasN)
                    m_consulta.TodasContas = QStringLiteral("N");
                // OrigemPesquisa is set before ExibePesquisa opens the dialog.
                OrigemPesquisa = QLatin1String(bp.origem);
                ExibePesquisa(this, destino, dmPrincipal->cds_Pesquisa, texto(*bp.titulo, idiomaDaJanela()),
                              QLatin1String(bp.tipo));
                if (bp.copiaPara)
                    if (auto *copia = findChild<QLineEdit *>(QLatin1String(bp.copiaPara)))
                        copia->setText(destino->text());
            });

    // --- Cancelar, the panels' exits, the switches and the tally ------------------------------------
    connect(sbt_MovimentoCancelar, &QToolButton::clicked, this, &TfrmMovimentoConsultaPeriodo::sbt_MovimentoCancelarClick);
    connect(sbt_MovimentoPesquisaPeriodoCancelar, &QToolButton::clicked, this,
            &TfrmMovimentoConsultaPeriodo::sbt_MovimentoPesquisaPeriodoCancelarClick);
    connect(sbt_SubstituirCancelar, &QToolButton::clicked, this,
            &TfrmMovimentoConsultaPeriodo::sbt_SubstituirCancelarClick);
    connect(btn_Filtro, &QPushButton::clicked, this, &TfrmMovimentoConsultaPeriodo::btn_FiltroClick);
    connect(btn_MaisMenos, &QPushButton::clicked, this, &TfrmMovimentoConsultaPeriodo::btn_MaisMenosClick);
    // btn_Mais adds and btn_Menos subtracts; both reach btn_MaisClick, which differs only by its
    // sign flag.
    if (auto *b = gb_MaisMenos->findChild<QPushButton *>(QStringLiteral("btn_Mais")))
        connect(b, &QPushButton::clicked, this, [this] { btn_MaisClick(false); });
    if (auto *b = gb_MaisMenos->findChild<QPushButton *>(QStringLiteral("btn_Menos")))
        connect(b, &QPushButton::clicked, this, [this] { btn_MaisClick(true); });
    if (auto *b = gb_MaisMenos->findChild<QPushButton *>(QStringLiteral("btn_Limpar")))
        connect(b, &QPushButton::clicked, this, &TfrmMovimentoConsultaPeriodo::btn_LimparClick);

    // The tally's total stands right-aligned on one spot in a fixed-width
    // font, the hints above and below it; its statement lines align too.
    if (auto *l1 = gb_MaisMenos->findChild<QLabel *>(QStringLiteral("lbl_MaisMenosMensagem1")))
        l1->setGeometry(8, 6, 250, 16);
    if (auto *l2 = gb_MaisMenos->findChild<QLabel *>(QStringLiteral("lbl_MaisMenosMensagem2")))
        l2->setGeometry(8, 78, 250, 16);
    // The first hint sits at y 6, the total spans y 28 to 76, and the second hint sits at y 78, so
    // the total stands between the two hints at a fixed left edge and width.
    lbl_Valor->setGeometry(8, 28, 250, 48);
    lbl_Valor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont fv(QStringLiteral("Liberation Mono"));
    fv.setPixelSize(30);
    fv.setBold(true);
    lbl_Valor->setFont(fv);
    lbl_Valor->setProperty("krvPixelsDesenho", 30);
    QFont fd(QStringLiteral("Liberation Mono"));
    fd.setPixelSize(12);
    rt_Demonstrativo->setFont(fd);
    // With wrapping off, each statement line stays on one row, so its fixed-width columns line up.
    rt_Demonstrativo->setLineWrapMode(QTextEdit::NoWrap);
}

// Destroying the filter object removes it from every widget it watched, and the null pointer makes
// trataEventoCampo ignore any event still delivered.
void TfrmMovimentoConsultaPeriodo::desligaFiltro()
{
    delete m_filtroCampos;
    m_filtroCampos = nullptr;
}

// --- the re-query --------------------------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::executaConsulta()
{
    // An F2 that arrives while a run is in progress is ignored instead of starting a nested run.
    // The flag is cleared once bbt_MovimentoConsultarClick returns.
    if (m_consultaEmCurso)
        return;
    m_consultaEmCurso = true;
    bbt_MovimentoConsultarClick();
    m_consultaEmCurso = false;
}

void TfrmMovimentoConsultaPeriodo::fechaPainelAberto()
{
    // Only one panel is closed: the first visible one, checked as entry editor, then period
    // search, then replace.
    if (pg_MovimentoCadastra->isVisibleTo(this))
        sbt_MovimentoCancelarClick();
    else if (gb_MovimentoPesquisaPeriodo->isVisibleTo(this))
        sbt_MovimentoPesquisaPeriodoCancelarClick();
    else if (gb_Substituir->isVisibleTo(this))
        sbt_SubstituirCancelarClick();
}

// --- Cancelar and the panels' exits ---------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::sbt_MovimentoCancelarClick()
{
    // While the entry editor is in a mode, Cancelar only cancels that edit. Otherwise the numbered
    // steps return the window to its state before a query.
    TdmPrincipal *dm = dmPrincipal;
    ConsultaAtual &c = m_consulta;
    if (!ModoLancamentoPeriodo.isEmpty()) {
        // The entry editor: closed, the listing browsed again.
        CancelaEdicao();
        return;
    }
    // 1.
    dbg_MovimentoConsultaPeriodo->setEnabled(true);
    gb_MaisMenos->setEnabled(true);
    dbg_Resumos->setEnabled(true);
    // All three switch buttons lose bold and italic, so none shows as the active panel.
    for (QPushButton *b : {btn_ResumoNaConsulta, btn_Filtro, btn_MaisMenos}) {
        QFont fb = b->font();
        fb.setBold(false);
        fb.setItalic(false);
        b->setFont(fb);
    }
    // 2.
    c.EstadoConsulta.clear();
    c.SequencialLembrado = 0;
    c.TodasContas = QStringLiteral("N");
    c.TodosLancamentos = QStringLiteral("N");
    // 3.
    pn_F2->show();
    habilitaFiltro(true);
    // 4.
    c.OrdemConsulta = QStringLiteral("MOV_DATMOV_ASC");
    VoltaTituloGrid(ds_MovimentoConsulta, dbg_MovimentoConsultaPeriodo);
    ds_MovimentoConsulta->limpaTitulosNegrito();
    // The order in words goes back with the order: a print or a sheet of
    // the next run names the order it lists, as after a first query.
    dbg_MovimentoConsultaPeriodo->setToolTip(texto(ConsultaPeriodoTexts::DicaGrade, idiomaDaJanela()));
    // The order title is copied from the tooltip just set, so both carry the same text in the
    // window's language.
    c.TituloOrdemConsulta = dbg_MovimentoConsultaPeriodo->toolTip();
    dm->cds_Resumos->close();
    // 5.
    mostraValor(lbl_SaldoAnteriorValor, ConsultaAtual::Valor(), true);
    mostraValor(lbl_TotalSaldo, ConsultaAtual::Valor(), true);
    posicionaRotulosPeriodo(true);
    // 6.
    dbg_MovimentoConsultaPeriodo->setEnabled(false);
    gb_ContaPeriodoMovimentoConsulta->setEnabled(true);
    gb_FiltrosMovimento->setEnabled(true);
    for (Opcao o : {Opcao::Credito, Opcao::Debito, Opcao::ComSaldoAnterior, Opcao::Baixados, Opcao::NaoBaixados})
        m_opcoes.habilita(o, true);
    // The option for not-cleared entries in the previous balance first follows ComSaldoAnterior.
    // When NaoBaixados is unchecked, both not-cleared options end disabled whatever
    // ComSaldoAnterior says. For example, with ComSaldoAnterior checked and NaoBaixados unchecked,
    // the previous-balance option ends disabled.
    m_opcoes.habilita(Opcao::ConsiderarNaoBaixadosNoSaldoAnterior, m_opcoes.marcada(Opcao::ComSaldoAnterior));
    if (m_opcoes.marcada(Opcao::NaoBaixados)) {
        m_opcoes.habilita(Opcao::ConsiderarNaoBaixadosNoSaldoAtual, true);
    } else {
        m_opcoes.habilita(Opcao::ConsiderarNaoBaixadosNoSaldoAnterior, false);
        m_opcoes.habilita(Opcao::ConsiderarNaoBaixadosNoSaldoAtual, false);
    }
    // 7.
    gb_FiltrosMovimento->show();
    dbg_Resumos->hide();
    gb_MaisMenos->hide();
    bbt_MovimentoConsultar->setEnabled(true);
    // The tally is reset through btn_LimparClick, which zeroes the total and greys it.
    btn_LimparClick();
    rt_Demonstrativo->clear();
    dm->cds_MovimentoConsulta->close();
    for (QPushButton *b : botoesResumo)
        b->hide();
    lbl_Sequencial->hide();
    // 8.
    StatusBotoes(QStringLiteral("0"));
    bbt_MovimentoConsultar->setFocus();
    // Column 4 is 447 minus the krvDescricaoCede property. A missing property reads as 0, so
    // column 4 is then 447 wide.
    dbg_MovimentoConsultaPeriodo->setColumnWidth(1, 74);
    dbg_MovimentoConsultaPeriodo->setColumnWidth(2, 49);
    dbg_MovimentoConsultaPeriodo->setColumnWidth(
        4, 447 - dbg_MovimentoConsultaPeriodo->property("krvDescricaoCede").toInt());
    // 9. the saved defaults the switches ask for; each change runs its rule
    const Filtros filtros = Parametros(dm).filtros();
    // Each group of saved defaults is reapplied only when its own switch is on in the stored
    // filters; otherwise the current marks stay.
    if (filtros.ligado(Filtros::VoltarConfiguracaoMovimentoEfetivacaoPrevistoRealizado)) {
        for (const auto &[posicao, radio] : radiosDosFiltros())
            marcaRadio(radio, filtros.ligado(posicao));
    }
    if (filtros.ligado(Filtros::VoltarConfiguracaoConsiderarFiltros))
        m_opcoes.marcaDosFiltros(filtros, Opcao::SaldoAnterior, Opcao::SaldoPeriodo);
    if (filtros.ligado(Filtros::VoltarConfiguracaoComSaldoAnterior))
        m_opcoes.marcaDosFiltros(filtros, Opcao::ComSaldoAnterior, Opcao::ConsiderarNaoBaixadosNoSaldoAtual);
    // 10. The account typed next replaces the one on show.
    PassaParaCampo(edt_ContaCodigoInicial);
}

void TfrmMovimentoConsultaPeriodo::sbt_MovimentoPesquisaPeriodoCancelarClick()
{
    gb_MovimentoPesquisaPeriodo->hide();
    sbt_MovimentoPesquisaPeriodoCancelar->hide();
    // The grid returns to height 398 once the search panel is hidden.
    dbg_MovimentoConsultaPeriodo->resize(dbg_MovimentoConsultaPeriodo->width(), 398);
    StatusBotoes(QStringLiteral("1"));
    dbg_MovimentoConsultaPeriodo->setFocus();
}

void TfrmMovimentoConsultaPeriodo::sbt_SubstituirCancelarClick()
{
    gb_Substituir->hide();
    sbt_SubstituirCancelar->hide();
    // The cancel button is moved back to y 370 as it is hidden, and the grid and the three switch
    // buttons are enabled again.
    sbt_SubstituirCancelar->move(sbt_SubstituirCancelar->x(), 370);
    dbg_MovimentoConsultaPeriodo->resize(dbg_MovimentoConsultaPeriodo->width(), 398);
    dbg_MovimentoConsultaPeriodo->setEnabled(true);
    for (QPushButton *b : {btn_ResumoNaConsulta, btn_Filtro, btn_MaisMenos})
        b->setEnabled(true);
    StatusBotoes(QStringLiteral("1"));
    dbg_MovimentoConsultaPeriodo->setFocus();
}

// --- "Ativa", "Fixa", "Todos os Lançamentos" -----------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::btn_ContaPrincipalClick()
{
    // Both account edits take the stored fixed range, TodasContas goes to N, and the query is
    // redone.
    Parametros p(dmPrincipal);
    m_consulta.TodasContas = QStringLiteral("N");
    edt_ContaCodigoInicial->setText(QString::number(p.contaFixaInicial()));
    edt_ContaCodigoFinal->setText(QString::number(p.contaFixaFinal()));
    Recalcula();
}

void TfrmMovimentoConsultaPeriodo::btn_FixaContaClick()
{
    // Both edits must parse as whole numbers after trimming. If either fails, the initial one is
    // checked first and the failing edit is named in the error and focused, and nothing is stored.
    // No order check is made; the pair is stored as typed.
    bool okIni = false, okFim = false;
    const int ini = edt_ContaCodigoInicial->text().trimmed().toInt(&okIni);
    const int fim = edt_ContaCodigoFinal->text().trimmed().toInt(&okFim);
    if (!okIni || !okFim) {
        QLineEdit *ruim = okIni ? edt_ContaCodigoFinal : edt_ContaCodigoInicial;
        MostraErro(texto(MensagemCodigoInvalido, idiomaDaJanela()).arg(ruim->text()));
        PassaParaCampo(ruim);
        return;
    }
    m_consulta.TodasContas = QStringLiteral("N");
    // Stored at once; a refused store is cancelled and the user told.
    Parametros p(dmPrincipal);
    p.defineContaFixa(ini, fim);
    p.grava();
}

void TfrmMovimentoConsultaPeriodo::btn_TodoMovimentoCadastradoClick()
{
    ConsultaAtual &c = m_consulta;
    const QString id = idiomaDaJanela();
    // 1. a blank initial account takes the fixed range first
    if (edt_ContaCodigoInicial->text().trimmed().isEmpty())
        btn_ContaPrincipalClick();
    bool okIni = false, okFim = false;
    const int ini = edt_ContaCodigoInicial->text().trimmed().toInt(&okIni);
    const int fim = edt_ContaCodigoFinal->text().trimmed().toInt(&okFim);
    if (!okIni || !okFim) {
        QLineEdit *ruim = okIni ? edt_ContaCodigoFinal : edt_ContaCodigoInicial;
        MostraErro(texto(MensagemCodigoInvalido, id).arg(ruim->text()));
        PassaParaCampo(ruim);
        return;
    }
    c.TodosLancamentos = QStringLiteral("S");
    c.FimDeMesDataFinal = QStringLiteral("S");
    // 2. a reversed range is refused, and the query runs all the same
    if (fim < ini) {
        MostraErro(quebrasDeLinha(texto(MensagensChecagem[2], id)));
        PassaParaCampo(edt_ContaCodigoInicial);
    } else {
        // 3. and 4. the first and the last date of the range's entries
        const DatasLancamentos d =
            PeriodoTodoMovimento(dmPrincipal->cds_TodoMovimentoCadastrado->connectionName(),
                                 c.TodasContas == QLatin1String("S"), ini, fim, rb_DataMovimento->isChecked());
        if (!d.ok) {
            MostraErro(d.erro);
        } else if (d.vazio) {
            // None: the current month, and the previous balance again.
            EstadoPeriodo e;
            e.anoCorrente = c.AnoCorrente;
            AplicaBotaoPeriodo(BotaoPeriodo::MesAtual, e, Principal::Agora().date());
            dtp_DataInicial->setDate(e.inicial);
            dtp_DataFinal->setDate(e.final);
            c.AnoCorrente = e.anoCorrente;
            c.FimDeMesDataFinal = e.fimDeMesDataFinal;
            c.TodosLancamentos = QStringLiteral("N");
        } else {
            dtp_DataInicial->setDate(d.primeira);
            dtp_DataFinal->setDate(d.ultima);
        }
    }
    // 5.
    Recalcula();
}

// --- the panel switches and the tally -----------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::mostraPainel(QPushButton *ativo)
{
    // The active switch is drawn bold and italic and the others plain. The summary grid and its
    // buttons are hidden whichever panel is chosen.
    for (QPushButton *b : {btn_Filtro, btn_ResumoNaConsulta, btn_MaisMenos}) {
        QFont fb = b->font();
        fb.setBold(b == ativo);
        fb.setItalic(b == ativo);
        b->setFont(fb);
    }
    dbg_Resumos->hide();
    for (QPushButton *b : botoesResumo)
        b->hide();
}

void TfrmMovimentoConsultaPeriodo::btn_FiltroClick()
{
    mostraPainel(btn_Filtro);
    gb_MaisMenos->hide();
    gb_FiltrosMovimento->show();
    dbg_MovimentoConsultaPeriodo->setFocus();
}

void TfrmMovimentoConsultaPeriodo::btn_MaisMenosClick()
{
    mostraPainel(btn_MaisMenos);
    gb_FiltrosMovimento->hide();
    gb_MaisMenos->move(4, 144);
    gb_MaisMenos->show();
    gb_MaisMenos->raise();
    gb_MaisMenos->setEnabled(true);
    // A total of 0 clears the statement and shows the greyed total with both hints. This includes
    // a total that came back to 0 after, say, +5 and then -5. Any other total keeps its colour and
    // statement as they were.
    if (m_consulta.ValorAcumulado == 0) {
        rt_Demonstrativo->clear();
        QPalette p = lbl_Valor->palette();
        p.setColor(QPalette::WindowText, CorApagada);
        lbl_Valor->setPalette(p);
        for (const char *nome : {"lbl_MaisMenosMensagem1", "lbl_MaisMenosMensagem2"})
            if (QWidget *l = gb_MaisMenos->findChild<QWidget *>(QLatin1String(nome)))
                l->show();
    }
    dbg_MovimentoConsultaPeriodo->setFocus();
}

void TfrmMovimentoConsultaPeriodo::btn_MaisClick(bool menos)
{
    ConsultaAtual &c = m_consulta;
    ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    // 1.
    for (const char *nome : {"lbl_MaisMenosMensagem1", "lbl_MaisMenosMensagem2"})
        if (QWidget *l = gb_MaisMenos->findChild<QWidget *>(QLatin1String(nome)))
            l->hide();
    c.SinalAcumulado.clear();
    // With no rows, the hints stay hidden, the sign stays cleared and the total is left unchanged.
    if (!d->isActive() || d->isEmpty())
        return;
    // 2. the rows: the selected ones, or the current one
    QItemSelectionModel *sel = dbg_MovimentoConsultaPeriodo->selectionModel();
    QList<int> linhas;
    for (const QModelIndex &i : sel->selectedRows())
        linhas << i.row();
    std::sort(linhas.begin(), linhas.end());
    // With nothing selected, the current record's row is selected in the grid and used.
    if (linhas.isEmpty()) {
        sel->select(ds_MovimentoConsulta->index(d->recNo(), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        linhas << d->recNo();
    }
    // Fewer than two selected rows always collapse to the current record. So with only row 5
    // selected while the current record is row 3, row 3 is added.
    if (linhas.size() < 2)
        linhas = {d->recNo()};
    // 3. each amount onto the total, one statement line each
    const int fDebCre = d->fieldIndex(QStringLiteral("MOV_DEBCRE"));
    const int fDebito = d->fieldIndex(QStringLiteral("DEBITO"));
    const int fCredito = d->fieldIndex(QStringLiteral("CREDITO"));
    // Rows are added in ascending order, and each adds one statement line with its sign, its
    // amount and the running total. For example, a total of 50 with Menos and a row worth 20
    // becomes 30, shown with " - ".
    for (int linha : linhas) {
        const qint64 valor = ValorDaLinha(d->valueAt(linha, fDebCre).toString(), d->valueAt(linha, fDebito).toLongLong(),
                                          d->valueAt(linha, fCredito).toLongLong());
        c.ValorAcumulado += menos ? -valor : valor;
        // SinalAcumulado keeps only the sign of the last click.
        c.SinalAcumulado = menos ? QStringLiteral(" - ") : QStringLiteral(" + ");
        rt_Demonstrativo->append(LinhaDemonstrativo(c.SinalAcumulado, valor, c.ValorAcumulado));
    }
    // 5. the total, blue from zero up, red below
    QPalette p = lbl_Valor->palette();
    p.setColor(QPalette::WindowText,
               c.ValorAcumulado < 0 ? ModeloListagemPeriodo::CorDebito : ModeloListagemPeriodo::CorDestaque);
    lbl_Valor->setPalette(p);
    // The formatted text is trimmed, so the right alignment sets the digits flush against the
    // label's edge.
    lbl_Valor->setText(TextoValor(c.ValorAcumulado).trimmed());
    // A total too long for the label is drawn smaller, whole.
    ajustaFonte(lbl_Valor);
    // 6.
    rt_Demonstrativo->moveCursor(QTextCursor::End);
    rt_Demonstrativo->ensureCursorVisible();
    dbg_MovimentoConsultaPeriodo->setFocus();
}

void TfrmMovimentoConsultaPeriodo::btn_LimparClick()
{
    ConsultaAtual &c = m_consulta;
    // The total goes to 0 and grey. The label shows its caption from the component table in the
    // window's language; if that component is not found, it keeps the text it had.
    c.SinalAcumulado.clear();
    c.ValorAcumulado = 0;
    QPalette p = lbl_Valor->palette();
    p.setColor(QPalette::WindowText, CorApagada);
    lbl_Valor->setPalette(p);
    if (const Componente *comp = componente(QStringLiteral("lbl_Valor")))
        lbl_Valor->setText(texto(comp->legenda, idiomaDaJanela()));
    ajustaFonte(lbl_Valor);
    rt_Demonstrativo->clear();
}

// --- the fields ----------------------------------------------------------------------------------------------

bool TfrmMovimentoConsultaPeriodo::trataEventoCampo(QObject *objeto, QEvent *evento)
{
    // While the window is being destroyed, or after desligaFiltro, every event passes through
    // untouched.
    if (m_destruindo)
        return false;
    FiltroCampos *f = m_filtroCampos;
    if (!f)
        return false;
    // Roles are read for the owner, so an event on a date edit's inner text is judged by the date
    // edit's roles, while objeto still tells the two apart.
    QWidget *campo = f->dono(objeto);
    const int papeis = f->papeis(campo);
    if (!campo || !papeis)
        return false;
    using P = FiltroCampos::Papel;
    switch (evento->type()) {
    case QEvent::FocusIn:
        // Colouring reacts only to focus on the registered widget itself, so a date edit is
        // coloured once and not again for its inner text.
        if (objeto == campo && (papeis & P::Cor))
            MudaCorEdit(campo);
        return false;
    case QEvent::FocusOut: {
        // A field is left for another control of the window; a message box,
        // a picker's calendar or another window does not leave it.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        // For example, opening a date edit's calendar raises a focus-out with the popup reason,
        // which leaves the colour and the exit rules alone.
        if (objeto == campo && (papeis & P::Cor) && motivo != Qt::ActiveWindowFocusReason
            && motivo != Qt::PopupFocusReason)
            saiCampo(campo);
        return false;
    }
    case QEvent::MouseButtonPress:
        // The click is not consumed and may come from a date edit's inner text; it is only noted
        // in the flags.
        if (papeis & P::Clique) {
            if (campo == edt_ContaCodigoInicial || campo == edt_ContaCodigoFinal)
                m_consulta.TodasContas = QStringLiteral("N");
            else
                m_consulta.TodosLancamentos = QStringLiteral("N");
        }
        return false;
    case QEvent::ShortcutOverride: {
        auto *k = static_cast<QKeyEvent *>(evento);
        // F2 belongs to the field, not to the window's shortcut.
        if (objeto == campo && (papeis & P::F2) && k->key() == Qt::Key_F2) {
            // Accepting the shortcut override makes Qt deliver F2 to the field as a KeyPress,
            // handled below, instead of firing a window shortcut.
            evento->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        if (objeto != campo)
            return false;
        auto *k = static_cast<QKeyEvent *>(evento);
        if ((papeis & P::F2) && k->key() == Qt::Key_F2) {
            executaConsulta();
            return true;
        }
        if (papeis & P::Teclas) {
            // Enter and Return become 13 and Escape 27, the codes teclaCampo and AcaoTeclaFiltro
            // take. A key they leave unconsumed goes on to the checks below.
            int tecla = 0;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
                tecla = 13;
            else if (k->key() == Qt::Key_Escape)
                tecla = 27;
            if (tecla) {
                bool consumida = false;
                teclaCampo(campo, tecla, &consumida);
                if (consumida)
                    return true;
            }
        }
        // Code fields drop the characters other than digits; Enter, Esc and
        // the other control keys go on to the field's own handling.
        if ((papeis & P::Codigo) && !k->text().isEmpty() && !(k->modifiers() & Qt::ControlModifier)) {
            // Only the key text's first character is tested. Characters below 32 and the 127
            // character pass, as do Ctrl combinations, which are excluded above.
            const QChar c = k->text().at(0);
            if (c.unicode() >= 32 && c.unicode() != 127 && !TeclaCodigoAceita(c))
                return true;
        }
        return false;
    }
    case QEvent::KeyRelease: {
        auto *k = static_cast<QKeyEvent *>(evento);
        // The walk acts on release and ignores auto-repeat, so holding an arrow moves at most
        // once. The field has already handled the press by then, so setaCampo sees the cursor
        // after that move.
        if (objeto == campo && (papeis & P::Seta) && !k->isAutoRepeat()) {
            const int tecla = k->key() == Qt::Key_Left    ? 37
                              : k->key() == Qt::Key_Up    ? 38
                              : k->key() == Qt::Key_Right ? 39
                              : k->key() == Qt::Key_Down  ? 40
                                                          : 0;
            if (tecla)
                setaCampo(campo, tecla);
        }
        return false;
    }
    default:
        return false;
    }
}

void TfrmMovimentoConsultaPeriodo::teclaCampo(QWidget *campo, int tecla, bool *consumida)
{
    // The decision comes from the field's name and the key. With Nada, consumida is left as the
    // caller set it and the key goes on.
    const TeclaCampo t = AcaoTeclaFiltro(campo->objectName(), tecla);
    if (t.acao == AcaoTecla::Nada)
        return;
    *consumida = true;
    // The range rule is applied to the pair that holds the field, writing both sides, before the
    // action below runs.
    if (t.regra != RegraFaixa::Nenhuma) {
        for (const EditFaixa &e : EditsFaixa) {
            auto *ini = findChild<QLineEdit *>(QLatin1String(e.inicial));
            auto *fim = findChild<QLineEdit *>(QLatin1String(e.final));
            if (campo != ini && campo != fim)
                continue;
            FaixaCodigos f{ini->text(), fim->text()};
            AplicaRegraFaixa(t.regra, f);
            ini->setText(f.inicial);
            fim->setText(f.final);
        }
    }
    switch (t.acao) {
    case AcaoTecla::PesquisaConta:
        pesquisaConta(static_cast<QLineEdit *>(campo));
        return;
    case AcaoTecla::Proximo:
        focaProximo(campo, true);
        return;
    case AcaoTecla::Consultar:
        bbt_MovimentoConsultar->setFocus();
        return;
    case AcaoTecla::Sair:
        pressiona(sbt_MovimentoSair);
        return;
    case AcaoTecla::Cancelar:
        pressiona(sbt_MovimentoCancelar);
        return;
    default:
        return;
    }
}

// Only an empty edit opens the lookup; a text of spaces goes to the check below. Any edit other
// than the initial account edit presses the final account's lookup button.
void TfrmMovimentoConsultaPeriodo::pesquisaConta(QLineEdit *edit)
{
    // 1. a blank edit opens the lookup
    if (edit->text().isEmpty()) {
        const char *botao = edit == edt_ContaCodigoInicial ? "sbt_ContaPesquisaInicial" : "sbt_ContaPesquisaFinal";
        if (auto *b = findChild<QAbstractButton *>(QLatin1String(botao)))
            pressiona(b);
        return;
    }
    // 2. and 3. a code the register lacks, or that is no code at all, is refused
    int codigo = 0;
    bool existe = false;
    // The code is used only when CodigoContaPesquisavel accepts the text. It then has to return at
    // least one row from qry_ContaMovimentoPesquisa. Otherwise the edit is cleared and focused
    // again.
    if (CodigoContaPesquisavel(edit->text(), &codigo)) {
        SingleQuery &q = *dmPrincipal->qry_ContaMovimentoPesquisa;
        q.close();
        q.setParam(QStringLiteral("CODCON"), codigo);
        existe = q.open() && !q.isEmpty();
    }
    if (!existe) {
        MostraErro(texto(MensagemContaNaoCadastrada, idiomaDaJanela()));
        edit->clear();
        PassaParaCampo(edit);
        return;
    }
    // 4.
    focaProximo(edit, true);
}

// The colour is restored first, then the exit rule of that particular field runs.
void TfrmMovimentoConsultaPeriodo::saiCampo(QWidget *campo)
{
    VoltaCorEdit(campo);
    const QString nome = campo->objectName();
    // Only the final side is written back after ElevaFinal; the initial text is left as typed.
    const auto eleva = [this](int indice) {
        const EditFaixa &e = EditsFaixa[indice];
        auto *ini = findChild<QLineEdit *>(QLatin1String(e.inicial));
        auto *fim = findChild<QLineEdit *>(QLatin1String(e.final));
        FaixaCodigos f{ini->text(), fim->text()};
        AplicaRegraFaixa(RegraFaixa::ElevaFinal, f);
        fim->setText(f.final);
    };
    if (campo == edt_ContaCodigoFinal) {
        // The account pair runs its rule on leaving its final edit, while the subcategory and
        // category pairs run it on leaving their initial edits.
        eleva(0);
    } else if (campo == edt_SubCategoriaCodigoInicial) {
        eleva(1);
    } else if (campo == edt_CategoriaCodigoInicial) {
        eleva(2);
    } else if (campo == edt_SubCategoriaCodigoFinal) {
        // the colour only
    } else if (campo == dtp_DataInicial) {
        // Only the user leaves it: a run that takes the focus away keeps
        // the period it was built from.
        if (!m_executandoConsulta)
            dtp_DataFinal->setDate(FinalAoSairDataInicial(dtp_DataInicial->date(), dtp_DataFinal->date()));
    } else if (campo == dtp_DataFinal) {
        // The day facts of the final date are noted into the query state; the period buttons read
        // them back when they build their state.
        EstadoPeriodo e;
        e.final = dtp_DataFinal->date();
        NotaDataFinal(e);
        m_consulta.DiaDataFinal = e.diaDataFinal;
        m_consulta.TextoDiaDataFinal = e.textoDiaDataFinal;
        m_consulta.FimDeMesDataFinal = e.fimDeMesDataFinal;
    } else if (nome == QLatin1String("edt_ContaCodigo")) {
        // Leaving the entry editor's account field also runs the rule on the filter's account
        // pair, EditsFaixa[0].
        eleva(0);
    } else if (campo == edt_ContaCodigoInicial || campo == edt_CategoriaCodigoFinal
               || nome.startsWith(QLatin1String("edt_MovimentoContendoFiltro"))
               || nome.startsWith(QLatin1String("edt_MovimentoOuFiltro"))
               || nome.startsWith(QLatin1String("edt_MovimentoExcetoFiltro"))) {
        // The fields without an exit of their own put back the prompt of
        // the editor's description.
        if (QWidget *d = findChild<QWidget *>(QStringLiteral("edt_MovimentoDescricao")))
            d->setToolTip(texto(DicaDescricaoLancamento, idiomaDaJanela()));
    }
}

// The field takes the focus first so that focusNextPrevChild moves relative to it along the tab
// chain, whichever widget held the focus before.
void TfrmMovimentoConsultaPeriodo::focaProximo(QWidget *campo, bool proximo)
{
    campo->setFocus();
    focusNextPrevChild(proximo);
}

void TfrmMovimentoConsultaPeriodo::setaCampo(QWidget *campo, int tecla)
{
    // A field that is not a line edit passes -1 for cursor and size and an empty text.
    int cursor = -1, tamanho = -1;
    QString texto;
    if (auto *e = qobject_cast<QLineEdit *>(campo)) {
        cursor = e->cursorPosition();
        tamanho = int(e->text().size());
        texto = e->text();
    }
    const DestinoSeta d = DestinoTeclaSeta(campo->objectName(), tecla, cursor, tamanho, texto);
    switch (d.tipo) {
    case DestinoSeta::Fica:
        return;
    case DestinoSeta::Proximo:
    case DestinoSeta::Anterior:
        focaProximo(campo, d.tipo == DestinoSeta::Proximo);
        return;
    case DestinoSeta::Campo:
        // The target is found by name; a name with no widget leaves the focus where it is.
        if (QWidget *w = findChild<QWidget *>(d.campo))
            w->setFocus();
        return;
    }
}
