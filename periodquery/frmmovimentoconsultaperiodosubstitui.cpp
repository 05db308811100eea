// The period query window's replace panel: opening it, its eight options,
// the debit/credit combos, the checks of the execute button, the run and
// its result, and the popup's correction of the planned values. The run's
// rules and its write are the logic library's (substituicaoperiodo); this
// file reads and writes the controls.

#include "periodquery/frmmovimentoconsultaperiodo.h"

#include "core/coredicao.h"
#include "core/caixamensagem.h"
#include "core/dmprincipal.h"
#include "core/globals.h"
#include "core/idioma.h"
#include "core/moneyedit.h"
#include "core/principal.h"
#include "entries/gravacaoconferida.h"
#include "periodquery/consultaperiodotexts.h"
#include "periodquery/listagemperiodo.h"
#include "periodquery/substituicaoperiodo.h"
#include "periodquery/substituicaoperiodotexts.h"
#include "platform/typedtext.h"
#include "platform/waitcursor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTableView>
#include <QToolButton>

using OpcaoSub = SubstituicaoPeriodo::Opcao;
namespace T = SubstituicaoPeriodoTexts;

using ConsultaPeriodoTexts::idiomaDaJanela;
using ConsultaPeriodoTexts::quebrasDeLinha;

namespace {

// Picks the text for the window's current language and passes it through quebrasDeLinha, so every
// message and label on the panel goes through one lookup.
QString textoSubstituicao(const TextoIdiomas &t)
{
    return quebrasDeLinha(ConsultaPeriodoTexts::texto(t, idiomaDaJanela()));
}

void avisa(const TextoIdiomas &t)
{
    CaixaMensagem(textoSubstituicao(ConsultaPeriodoTexts::TituloMensagem), textoSubstituicao(t), 64);
}

// Returns true only when the message box returns 6; every other answer counts as no.
bool pergunta(const TextoIdiomas &t)
{
    return CaixaMensagem(textoSubstituicao(ConsultaPeriodoTexts::TituloMensagem), textoSubstituicao(t), 36) == 6;
}

// The options in the order of their radios, with their controls; the first
// control takes the focus.
struct OpcaoPainel
{
    // The option that the logic library receives when this entry's radio is checked.
    OpcaoSub opcao;
    const char *radio;
    // Names of up to five controls shown with the option; slots left out of an initializer are
    // null pointers, so readers skip nulls.
    const char *controles[5];
};
// The order here fixes the indices used by the radio handlers and the popup: index 0 is
// description, index 7 is observation.
const OpcaoPainel OpcoesPainel[] = {
    {OpcaoSub::Descricao, "rb_DescricaoSubstituir",
     {"edt_DescricaoSubstituir", "lbl_DescricaoSubstituirPor", "edt_DescricaoSubstituirPor"}},
    {OpcaoSub::Valor, "rb_ValorSubstituir", {"edt_ValorSubstituir", "lbl_ValorSubstituirPor", "edt_ValorSubstituirPor"}},
    {OpcaoSub::Conta, "rb_ContaSubstituir",
     {"edt_ContaSubstituir", "sbt_ContaPesquisaSubstituir", "lbl_ContaSubstituirPor", "edt_ContaSubstituirPor",
      "sbt_ContaPesquisaSubstituirPor"}},
    {OpcaoSub::SubCategoria, "rb_SubCategoriaSubstituir",
     {"edt_SubCategoriaSubstituir", "lbl_SubcategoriaSubstituirPor", "sbt_SubCategoriaPesquisaSubstituir",
      "edt_SubCategoriaSubstituirPor", "sbt_SubCategoriaPesquisaSubstituirPor"}},
    {OpcaoSub::Categoria, "rb_CategoriaSubstituir",
     {"edt_CategoriaSubstituir", "sbt_CategoriaPesquisaSubstituir", "lbl_CategoriaSubstituirPor",
      "edt_CategoriaSubstituirPor", "sbt_CategoriaPesquisaSubstituirPor"}},
    {OpcaoSub::Data, "rb_DataSubstituir",
     {"dtp_DataInicialSubstituir", "lbl_DataIncialSubstituirADataFinalSubstituir", "dtp_DataFinalSubstituir",
      "lbl_DataSubstituirPor", "dtp_DataSubstituirPor"}},
    {OpcaoSub::DebitoCredito, "rb_DebitoCreditoSubstituir",
     {"cbo_DebitoOuCreditoSubstituir", "lbl_DebitoOuCreditoSubstituirPor", "cbo_DebitoOuCreditoSubstituirPor"}},
    {OpcaoSub::Observacao, "rb_ObservacaoSubstituir",
     {"edt_ObservacaoSubstituir", "lbl_ObservacaoSubstituirPor", "edt_ObservacaoSubstituirPor"}},
};
// Eight entries, taken from the array itself so that adding an option needs no other count
// changed.
constexpr int QuantidadeOpcoesPainel = int(sizeof(OpcoesPainel) / sizeof(OpcoesPainel[0]));

// The letters C and D in the debit/credit combos choose the sign; any other
// character is dropped. Enter and Esc go on to the panel's own handler.
class TeclasDebitoCredito : public QObject
{
public:
    // The window becomes the parent, so the filter lives as long as the window.
    TeclasDebitoCredito(TfrmMovimentoConsultaPeriodo *janela, QComboBox *substituir, QComboBox *por)
        : QObject(janela), m_substituir(substituir), m_por(por)
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // A letter composed with a dead key comes as the input method's
        // commit, and is taken as a key.
        const bool composta = evento->type() == QEvent::InputMethod;
        // Every other event type, such as mouse or focus, goes on to the combo untouched.
        if (evento->type() != QEvent::KeyPress && !composta)
            return false;
        const QString digitado = TypedText::of(evento);
        // A key press with no typed text passes on to the combo, while an input-method event with
        // no text is swallowed.
        if (digitado.isEmpty())
            return composta;
        const QChar c = digitado.at(0).toUpper();
        // The filter is installed only on the two debit/credit combos, so the cast always has a
        // combo.
        auto *caixa = static_cast<QComboBox *>(objeto);
        if (c == QLatin1Char('C') || c == QLatin1Char('D')) {
            // The combo typed in takes the sign; its change sets the other.
            caixa->setCurrentIndex(c == QLatin1Char('D') ? 0 : 1);
            QComboBox *outra = caixa == m_substituir ? m_por : m_substituir;
            outra->setCurrentIndex(c == QLatin1Char('D') ? 1 : 0);
        }
        // Each typed character is consumed, so a letter other than C or D never reaches the
        // combo's own search.
        return true;
    }

private:
    QComboBox *m_substituir;
    QComboBox *m_por;
};

} // namespace

void TfrmMovimentoConsultaPeriodo::ligaSubstituicao()
{
    connect(sbt_SubstituiDescricao, &QToolButton::clicked, this,
            &TfrmMovimentoConsultaPeriodo::sbt_SubstituiDescricaoClick);
    if (auto *b = gb_Substituir->findChild<QToolButton *>(QStringLiteral("sbt_MovimentoSubstituir")))
        connect(b, &QToolButton::clicked, this, &TfrmMovimentoConsultaPeriodo::sbt_MovimentoSubstituirClick);
    // Each radio's click passes its table index to escolheSubstituicao; a radio missing from the
    // panel is simply not connected.
    for (int i = 0; i < QuantidadeOpcoesPainel; ++i)
        if (auto *r = gb_Substituir->findChild<QRadioButton *>(QLatin1String(OpcoesPainel[i].radio)))
            connect(r, &QRadioButton::clicked, this, [this, i] { escolheSubstituicao(i); });
    auto *de = gb_Substituir->findChild<QComboBox *>(QStringLiteral("cbo_DebitoOuCreditoSubstituir"));
    auto *para = gb_Substituir->findChild<QComboBox *>(QStringLiteral("cbo_DebitoOuCreditoSubstituirPor"));
    connect(de, &QComboBox::currentIndexChanged, this, &TfrmMovimentoConsultaPeriodo::cbo_DebitoOuCreditoSubstituirChange);
    connect(para, &QComboBox::currentIndexChanged, this,
            &TfrmMovimentoConsultaPeriodo::cbo_DebitoOuCreditoSubstituirPorChange);
    // One filter serves both combos and tells them apart by pointer.
    auto *teclas = new TeclasDebitoCredito(this, de, para);
    de->installEventFilter(teclas);
    para->installEventFilter(teclas);
    // The panel's texts are typed in upper case.
    for (const char *nome : {"edt_DescricaoSubstituir", "edt_DescricaoSubstituirPor", "edt_ObservacaoSubstituir",
                             "edt_ObservacaoSubstituirPor"})
        if (auto *e = gb_Substituir->findChild<QLineEdit *>(QLatin1String(nome)))
            maiusculasAoDigitar(e);
    // The popup's correction, in design order the seventh item.
    connect(itensPopup[6], &QAction::triggered, this,
            &TfrmMovimentoConsultaPeriodo::CorrigeDiferenaentreValorPrevistoeValorRealizado1Click);
}

// --- opening the panel, its options --------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::sbt_SubstituiDescricaoClick()
{
    // The grid is shrunk and disabled while the panel is open, so the current listing can't be
    // changed under a pending replace.
    StatusBotoes(QStringLiteral("3"));
    dbg_MovimentoConsultaPeriodo->resize(dbg_MovimentoConsultaPeriodo->width(), 271);
    dbg_MovimentoConsultaPeriodo->setEnabled(false);
    sbt_SubstituirCancelar->move(sbt_SubstituirCancelar->x(), 527);
    sbt_SubstituirCancelar->show();
    gb_Substituir->move(gb_Substituir->x(), 520);
    gb_Substituir->show();
    gb_Substituir->setEnabled(true);
    // Qt refuses to uncheck the checked radio of an auto-exclusive set, so exclusivity is turned
    // off around the uncheck. That leaves no option chosen until the user picks one.
    for (QRadioButton *r : gb_Substituir->findChildren<QRadioButton *>()) {
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
    // The find range starts as the listing's own period, and the replace-by date starts as today.
    if (auto *d = gb_Substituir->findChild<QDateEdit *>(QStringLiteral("dtp_DataInicialSubstituir")))
        d->setDate(dtp_DataInicial->date());
    if (auto *d = gb_Substituir->findChild<QDateEdit *>(QStringLiteral("dtp_DataFinalSubstituir")))
        d->setDate(dtp_DataFinal->date());
    if (auto *d = gb_Substituir->findChild<QDateEdit *>(QStringLiteral("dtp_DataSubstituirPor")))
        d->setDate(Principal::Agora().date());
    if (auto *l = gb_Substituir->findChild<QLabel *>(QStringLiteral("lbl_DescricaoSubstituirPor")))
        l->setText(textoSubstituicao(T::RotuloSubstituirPorAbertura));
}

void TfrmMovimentoConsultaPeriodo::escolheSubstituicao(int indice)
{
    // The index must lie from 0 to 7, because it comes from the table's own order.
    const OpcaoPainel &o = OpcoesPainel[indice];
    const QString id = idiomaDaJanela();
    // The radio is checked here too, so the popup or a handler call leaves the panel in the same
    // state as a click.
    if (auto *r = gb_Substituir->findChild<QRadioButton *>(QLatin1String(o.radio)))
        r->setChecked(true);
    StatusBotoes(QStringLiteral("3"));
    QStringList nomes;
    // Only the chosen option's controls are shown; the null slots of shorter entries are skipped.
    for (const char *nome : o.controles)
        if (nome) {
            nomes << QLatin1String(nome);
            if (QWidget *w = gb_Substituir->findChild<QWidget *>(QLatin1String(nome)))
                w->show();
        }
    // Other languages: the option's own texts.
    if (id != QLatin1String("P")) {
        // The radio's name joins the list so that its caption is translated along with the
        // option's controls.
        nomes << QLatin1String(o.radio);
        for (int i = 0; i < T::QuantidadeTextosOpcoes; ++i) {
            const T::TextoControle &t = T::TextosOpcoes[i];
            // Only the texts of the chosen option's controls and its radio are applied; the rest
            // of the table is left for other options.
            if (!nomes.contains(QLatin1String(t.nome)))
                continue;
            QWidget *w = gb_Substituir->findChild<QWidget *>(QLatin1String(t.nome));
            if (!w)
                continue;
            const QString texto = textoSubstituicao(t.texto);
            // An entry marked dica sets the tooltip and leaves the caption alone.
            if (t.dica)
                w->setToolTip(texto);
            else if (auto *l = qobject_cast<QLabel *>(w))
                l->setText(texto);
            else if (auto *b = qobject_cast<QAbstractButton *>(w))
                b->setText(texto);
        }
        // Runs after the table, so every label named lbl_…SubstituirPor ends with the shared
        // replace-by caption, even if the table gave it another text.
        for (const QString &nome : std::as_const(nomes))
            if (nome.startsWith(QLatin1String("lbl_")) && nome.endsWith(QLatin1String("SubstituirPor")))
                if (auto *l = gb_Substituir->findChild<QLabel *>(nome))
                    l->setText(textoSubstituicao(T::RotuloSubstituirPor));
    }
    if (o.opcao == OpcaoSub::DebitoCredito) {
        auto *de = gb_Substituir->findChild<QComboBox *>(QStringLiteral("cbo_DebitoOuCreditoSubstituir"));
        auto *para = gb_Substituir->findChild<QComboBox *>(QStringLiteral("cbo_DebitoOuCreditoSubstituirPor"));
        const QStringList palavras = {textoSubstituicao(T::PalavraDebito), textoSubstituicao(T::PalavraCredito)};
        // Signals are blocked while each combo is refilled, so clearing one doesn't run
        // opostoDebitoCredito against a half-filled pair.
        for (QComboBox *c : {de, para}) {
            const QSignalBlocker b(c);
            c->clear();
            c->addItems(palavras);
        }
        // The pair starts as debit to credit with signals still blocked, so no change handler runs
        // for the default.
        const QSignalBlocker b1(de), b2(para);
        de->setCurrentIndex(0);
        para->setCurrentIndex(1);
    }
    // The first slot is never null in the table, so the focus always goes to the option's first
    // control when it exists.
    if (QWidget *w = gb_Substituir->findChild<QWidget *>(QLatin1String(o.controles[0])))
        PassaParaCampo(w);
}

void TfrmMovimentoConsultaPeriodo::rb_DescricaoSubstituirClick() { escolheSubstituicao(0); }
void TfrmMovimentoConsultaPeriodo::rb_ValorSubstituirClick() { escolheSubstituicao(1); }
void TfrmMovimentoConsultaPeriodo::rb_ContaSubstituirClick() { escolheSubstituicao(2); }
void TfrmMovimentoConsultaPeriodo::rb_SubCategoriaSubstituirClick() { escolheSubstituicao(3); }
void TfrmMovimentoConsultaPeriodo::rb_CategoriaSubstituirClick() { escolheSubstituicao(4); }
void TfrmMovimentoConsultaPeriodo::rb_DataSubstituirClick() { escolheSubstituicao(5); }
void TfrmMovimentoConsultaPeriodo::rb_DebitoCreditoSubstituirClick() { escolheSubstituicao(6); }
void TfrmMovimentoConsultaPeriodo::rb_ObservacaoSubstituirClick() { escolheSubstituicao(7); }

void TfrmMovimentoConsultaPeriodo::opostoDebitoCredito(bool doSubstituir)
{
    auto *de = gb_Substituir->findChild<QComboBox *>(QStringLiteral("cbo_DebitoOuCreditoSubstituir"));
    auto *para = gb_Substituir->findChild<QComboBox *>(QStringLiteral("cbo_DebitoOuCreditoSubstituirPor"));
    QComboBox *origem = doSubstituir ? de : para;
    QComboBox *outra = doSubstituir ? para : de;
    // The credit word takes the debit word opposite; anything else the credit word.
    const bool credito = origem->currentText() == textoSubstituicao(T::PalavraCredito);
    const int oposto = credito ? 0 : 1;
    // Setting the other combo fires its own change handler, which finds its opposite already in
    // place and stops. Without this test the two handlers would keep setting each other.
    if (outra->currentIndex() != oposto)
        outra->setCurrentIndex(oposto);
}

void TfrmMovimentoConsultaPeriodo::cbo_DebitoOuCreditoSubstituirChange() { opostoDebitoCredito(true); }
void TfrmMovimentoConsultaPeriodo::cbo_DebitoOuCreditoSubstituirPorChange() { opostoDebitoCredito(false); }

// --- the checks -------------------------------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::sbt_MovimentoSubstituirClick()
{
    TdmPrincipal *dm = dmPrincipal;
    const auto edit = [this](const char *nome) { return gb_Substituir->findChild<QLineEdit *>(QLatin1String(nome)); };
    const auto marcado = [this](const char *nome) {
        auto *r = gb_Substituir->findChild<QRadioButton *>(QLatin1String(nome));
        return r && r->isChecked();
    };
    // Message numbers are counted from 1, so n picks entry n - 1 of the table.
    const auto mensagem = [](int n) { avisa(T::Mensagens[n - 1]); };

    // Under auto-exclusivity at most one radio is checked; none checked leaves -1 and the first
    // message.
    int escolhida = -1;
    for (int i = 0; i < QuantidadeOpcoesPainel; ++i)
        if (marcado(OpcoesPainel[i].radio))
            escolhida = i;
    // 1.
    if (escolhida < 0) {
        mensagem(1);
        return;
    }
    const OpcaoSub opcao = OpcoesPainel[escolhida].opcao;

    // A code looked up by its number; false when the database refused (told).
    const auto existe = [this](SingleQuery *q, const char *parametro, const QString &texto, bool *achou) {
        q->close();
        bool ok = false;
        const qint64 n = texto.trimmed().toLongLong(&ok);
        q->setParam(QLatin1String(parametro), ok ? QVariant(n) : QVariant());
        if (!q->open()) {
            MostraErro(q->lastError());
            return false;
        }
        *achou = !q->isEmpty();
        return true;
    };
    // 2. to 4.: the codes
    if (opcao == OpcaoSub::Conta || opcao == OpcaoSub::Categoria || opcao == OpcaoSub::SubCategoria) {
        struct Regras
        {
            const char *substituir, *por;
            SingleQuery *consulta;
            const char *parametro;
            // Conta uses messages 2 to 5, categories 6 to 9 and subcategories 10 to 13: empty,
            // equal, find code not found, replace-by code not found.
            int vazio;  // the message of an empty replace-by code; the next three follow
            bool soMaiorQueZero;
        };
        const Regras regras =
            opcao == OpcaoSub::Conta
                ? Regras{"edt_ContaSubstituir", "edt_ContaSubstituirPor", dm->qry_ContaMovimentoPesquisa.get(), "CODCON",
                         2, false}
            : opcao == OpcaoSub::Categoria
                ? Regras{"edt_CategoriaSubstituir", "edt_CategoriaSubstituirPor",
                         dm->qry_CategoriaMovimentoPesquisa.get(), "CODCAT", 6, true}
                : Regras{"edt_SubCategoriaSubstituir", "edt_SubCategoriaSubstituirPor",
                         dm->qry_SubCategoriaMovimentoPesquisa.get(), "SUBCAT", 10, true};
        QLineEdit *substituir = edit(regras.substituir);
        QLineEdit *por = edit(regras.por);
        // An empty replace-by code stops the run, but an empty find code is allowed and isn't
        // looked up.
        if (por->text().isEmpty()) {
            mensagem(regras.vazio);
            return;
        }
        if (substituir->text() == por->text()) {
            mensagem(regras.vazio + 1);
            return;
        }
        // Code 0 stands for none: categories and subcategories look up only
        // codes whose text is above "0".
        const auto procura = [&](const QString &t) {
            // The comparison is of texts, not numbers. "5" is above "0" and is looked up, while
            // "0" itself is not, so code 0 passes without a lookup.
            return regras.soMaiorQueZero ? t > QLatin1String("0") : !t.isEmpty();
        };
        // Starts true so a find code that isn't looked up counts as found.
        bool achou = true;
        if (procura(substituir->text())) {
            if (!existe(regras.consulta, regras.parametro, substituir->text(), &achou))
                return;
            if (!achou) {
                mensagem(regras.vazio + 2);
                PassaParaCampo(substituir);
                return;
            }
        }
        // Accounts always look up the replace-by code, which is known here to be non-empty.
        // Categories and subcategories skip the lookup for a replace-by code that isn't above "0".
        if (!regras.soMaiorQueZero || procura(por->text())) {
            if (!existe(regras.consulta, regras.parametro, por->text(), &achou))
                return;
            if (!achou) {
                mensagem(regras.vazio + 3);
                PassaParaCampo(por);
                return;
            }
        }
    }
    // 5.
    if (opcao == OpcaoSub::Data) {
        auto *inicial = gb_Substituir->findChild<QDateEdit *>(QStringLiteral("dtp_DataInicialSubstituir"));
        auto *final = gb_Substituir->findChild<QDateEdit *>(QStringLiteral("dtp_DataFinalSubstituir"));
        // An end date before the start gives message 14, and the end is reset to the start so the
        // next try has a valid range.
        if (final->date() < inicial->date()) {
            mensagem(14);
            final->setDate(inicial->date());
            final->setFocus();
            return;
        }
    }
    // 6.
    if (opcao == OpcaoSub::Valor) {
        // The value fields are formatted before the equality test below, so that test compares the
        // formatted texts. An empty find value stays empty.
        if (!edit("edt_ValorSubstituir")->text().isEmpty())
            FormataValorEdit(edit("edt_ValorSubstituir"));
        FormataValorEdit(edit("edt_ValorSubstituirPor"));
    }
    const auto iguais = [&](const char *a, const char *b) {
        return edit(a)->text().trimmed() == edit(b)->text().trimmed();
    };
    // Descriptions are compared trimmed, so two texts that differ only in outer spaces count as
    // equal, and both empty counts as equal too.
    if (opcao == OpcaoSub::Descricao && iguais("edt_DescricaoSubstituir", "edt_DescricaoSubstituirPor")) {
        mensagem(15);
        return;
    }
    // Observations are compared only when the find text isn't blank, so an empty observation may
    // be replaced by an empty one.
    if (opcao == OpcaoSub::Observacao && !edit("edt_ObservacaoSubstituir")->text().trimmed().isEmpty()
        && iguais("edt_ObservacaoSubstituir", "edt_ObservacaoSubstituirPor")) {
        mensagem(16);
        return;
    }
    if (opcao == OpcaoSub::Valor && iguais("edt_ValorSubstituir", "edt_ValorSubstituirPor")) {
        mensagem(17);
        return;
    }
    // Reached only when every check for the chosen option passed.
    Substituir();
}

// --- the run -------------------------------------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::Substituir()
{
    TdmPrincipal *dm = dmPrincipal;
    ClientDataSet *d = dm->cds_MovimentoConsulta;
    // A closed dataset ends the run with no message and no count.
    if (!d->isActive())
        return;
    const auto edit = [this](const char *nome) { return gb_Substituir->findChild<QLineEdit *>(QLatin1String(nome)); };
    const auto data = [this](const char *nome) {
        return gb_Substituir->findChild<QDateEdit *>(QLatin1String(nome))->date();
    };
    // 1.
    const qint64 lembrado = SequencialAtual(d);
    const QScopedValueRollback<int> retorno(m_retornoAposAcao, int(lembrado));
    SubstituicaoPeriodo::Pedido pedido;
    // A hidden panel leaves the option at Nenhuma. A checked radio on a shown panel takes
    // precedence over the popup's correction.
    const bool painel = gb_Substituir->isVisibleTo(this);
    if (painel)
        for (const OpcaoPainel &o : OpcoesPainel)
            if (auto *r = gb_Substituir->findChild<QRadioButton *>(QLatin1String(o.radio)); r && r->isChecked())
                pedido.opcao = o.opcao;
    if (pedido.opcao == OpcaoSub::Nenhuma && CorrigeDiferenca == QLatin1String("S"))
        pedido.opcao = OpcaoSub::Correcao;
    // 2.
    if (painel && pedido.opcao == OpcaoSub::Valor)
        pedido.ambos = pergunta(T::PerguntaAmbosValores);
    else if (painel && pedido.opcao == OpcaoSub::Data)
        pedido.ambos = pergunta(T::PerguntaAmbasDatas);

    SubstituicaoPeriodo::Plano plano;
    QList<SubstituicaoPeriodo::Linha> linhas;
    QString erro;
    QList<qint64> deixados;
    // Stays true when the plan changes nothing, so no write counts as no refusal.
    bool gravou = true;
    {
        // 3.
        WaitCursor ampulheta;
        if (m_consulta.OrdemConsulta.contains(QLatin1String("MOV_DAT")))
            d->setIndexName(QString());
        // 4. and 5.
        gg_RegistrosPeriodo->setMaximum(std::max(d->recordCount(), 1));
        gg_RegistrosPeriodo->setValue(0);
        gg_RegistrosPeriodo->show();
        pedido.porDataMovimento = rb_DataMovimento->isChecked();
        pedido.porValorPrevisto = rb_ValorPrevisto->isChecked();
        switch (pedido.opcao) {
        case OpcaoSub::Descricao:
            pedido.substituir = edit("edt_DescricaoSubstituir")->text();
            pedido.substituirPor = edit("edt_DescricaoSubstituirPor")->text();
            break;
        case OpcaoSub::Observacao:
            pedido.substituir = edit("edt_ObservacaoSubstituir")->text();
            pedido.substituirPor = edit("edt_ObservacaoSubstituirPor")->text();
            break;
        case OpcaoSub::Valor:
            pedido.substituir = edit("edt_ValorSubstituir")->text();
            pedido.substituirPor = edit("edt_ValorSubstituirPor")->text();
            break;
        case OpcaoSub::Conta:
            pedido.substituir = edit("edt_ContaSubstituir")->text();
            pedido.substituirPor = edit("edt_ContaSubstituirPor")->text();
            break;
        case OpcaoSub::Categoria:
            pedido.substituir = edit("edt_CategoriaSubstituir")->text();
            pedido.substituirPor = edit("edt_CategoriaSubstituirPor")->text();
            break;
        case OpcaoSub::SubCategoria:
            pedido.substituir = edit("edt_SubCategoriaSubstituir")->text();
            pedido.substituirPor = edit("edt_SubCategoriaSubstituirPor")->text();
            break;
        case OpcaoSub::Data:
            pedido.dataInicial = data("dtp_DataInicialSubstituir");
            pedido.dataFinal = data("dtp_DataFinalSubstituir");
            pedido.dataPor = data("dtp_DataSubstituirPor");
            break;
        case OpcaoSub::DebitoCredito:
            // Only the first letter of each combo's word is passed.
            pedido.debitoCreditoDe =
                gb_Substituir->findChild<QComboBox *>(QStringLiteral("cbo_DebitoOuCreditoSubstituir"))->currentText().left(1);
            pedido.debitoCreditoPara =
                gb_Substituir->findChild<QComboBox *>(QStringLiteral("cbo_DebitoOuCreditoSubstituirPor"))
                    ->currentText()
                    .left(1);
            break;
        default:
            break;
        }
        // 6.: every listed row once, by the option's rules, then one write.
        linhas = SubstituicaoPeriodo::Fotografa(d);
        // The listing's start date goes with the request, which the plan uses to set
        // dataAntesDoPeriodo.
        plano = SubstituicaoPeriodo::Planeja(linhas, pedido, dtp_DataInicial->date());
        gg_RegistrosPeriodo->setValue(gg_RegistrosPeriodo->maximum());
        if (plano.alterou)
            gravou = SubstituicaoPeriodo::Grava(dm, d, plano.mudancas, idiomaDaJanela(), &erro, &deixados);
    }
    if (gravou && !deixados.isEmpty()) {
        // The entries another desktop changed meanwhile were left alone:
        // the count is of those replaced.
        linhas.removeIf([&deixados](const SubstituicaoPeriodo::Linha &l) { return deixados.contains(l.sequencia); });
        plano.contagem = SubstituicaoPeriodo::Planeja(linhas, pedido, dtp_DataInicial->date()).contagem;
        MostraErro(GravacaoConferida::TextoDeixados(int(deixados.size()), idiomaDaJanela()));
    }

    // F9.1
    if (plano.alterou) {
        // A refused write reports zero instead of the planned count, and the listing is still
        // rerun below.
        if (!gravou) {
            // Nothing was replaced: the user is told, and the count says so.
            dm->avisaGravacaoRecusada(erro);
            plano.contagem = 0;
        }
        // The totals are cleared before the listing runs again, so no stale total shows if the
        // rerun fails.
        for (QLabel *l : {lbl_TotalSaldo, lbl_TotalDebitosPeriodo, lbl_TotalCreditosPeriodo})
            l->setText(QStringLiteral("0,00"));
        lbl_QuantidadeCategorias->setText(QStringLiteral("0"));
        // True only after a written change whose plan marked a date before the period.
        reexecutaListagem(gravou && plano.dataAntesDoPeriodo);
        ResumoNaConsulta(m_consulta.TipoResumo);
    } else if (!d->isEmpty()) {
        // F9.2
        if (!lembrado || !d->locate(QStringLiteral("MOV_SEQUE"), lembrado))
            d->first();
        sincronizaGrade();
    }
    // F9.3
    gg_RegistrosPeriodo->hide();
    // F9.4
    {
        const QString id = idiomaDaJanela();
        // The count goes into the result text's placeholder through arg.
        const QString texto = ConsultaPeriodoTexts::texto(T::Resultado, id).arg(plano.contagem);
        CaixaMensagem(textoSubstituicao(ConsultaPeriodoTexts::TituloMensagem), quebrasDeLinha(texto), 64);
    }
    // F9.5
    if (!d->isActive() || d->isEmpty()) {
        sbt_SubstituirCancelarClick();
        habilitaListagemVazia();
        DesabilitaPoupopMenu();
    }
}

void TfrmMovimentoConsultaPeriodo::CorrigeDiferenaentreValorPrevistoeValorRealizado1Click()
{
    // The flag is set only for this run, so a later panel run with no radio checked doesn't turn
    // into a correction.
    CorrigeDiferenca = QStringLiteral("S");
    Substituir();
    CorrigeDiferenca.clear();
}
