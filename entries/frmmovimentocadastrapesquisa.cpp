// The entry form's find panel: one kind of find chosen by a radio button,
// its input, and a walk over the listed rows that stops at each match.

#include "entries/frmmovimentocadastra.h"

#include "core/caixamensagem.h"
#include "core/coredicao.h"
#include "core/dmprincipal.h"
#include "core/frmpesquisa.h"
#include "core/globals.h"
#include "core/moneyedit.h"
#include "core/tiposmensagem.h"
#include "entries/acoeslancamentostexts.h"
#include "entries/lancamentotexts.h"
#include "entries/teclascodigo.h"
#include "platform/clientdataset.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

using PesquisaLancamentos::Tipo;

namespace {

// Passes the panel's input events to the window.
class FiltroPesquisa : public QObject
{
public:
    // The filter is parented to the window, so it is deleted with it.
    explicit FiltroPesquisa(TfrmMovimentoCadastra *janela) : QObject(janela), m_janela(janela) {}
    // Only inputs registered here have their events forwarded.
    void observa(QWidget *campo)
    {
        m_campos.append(campo);
        campo->installEventFilter(this);
    }

protected:
    // Events of registered inputs go to eventoPesquisa, whose return decides whether the event is
    // swallowed; any other object's events pass through untouched.
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        for (QWidget *campo : std::as_const(m_campos))
            if (objeto == campo)
                return m_janela->eventoPesquisa(campo, evento);
        return false;
    }

private:
    TfrmMovimentoCadastra *m_janela;
    QList<QWidget *> m_campos;
};

// Upper-cases what the user types. textEdited is not emitted by setText, so the rewrite does not
// call itself again.
void maiusculas(QLineEdit *campo)
{
    QObject::connect(campo, &QLineEdit::textEdited, campo, [campo](const QString &s) {
        const QString m = s.toUpper();
        if (m != s) {
            // setText moves the cursor to the end, so the position is read first and put back;
            // typing in the middle of the text keeps the cursor there.
            const int c = campo->cursorPosition();
            campo->setText(m);
            campo->setCursorPosition(c);
        }
    });
}

} // namespace

// The inputs are looked up by object name inside the find group box and stored in the window's
// members before any of them is placed or wired.
void TfrmMovimentoCadastra::ligaPesquisa()
{
    QGroupBox *g = gb_MovimentoPesquisa;
    dtp_MovimentoPesquisaPorData = g->findChild<QDateEdit *>(QStringLiteral("dtp_MovimentoPesquisaPorData"));
    edt_MovimentoPesquisaPorSubCategoria = g->findChild<QLineEdit *>(QStringLiteral("edt_MovimentoPesquisaPorSubCategoria"));
    sbt_MovimentoPesquisaPorSubCategoria = g->findChild<QToolButton *>(QStringLiteral("sbt_MovimentoPesquisaPorSubCategoria"));
    edt_MovimentoPesquisaPorCategoria = g->findChild<QLineEdit *>(QStringLiteral("edt_MovimentoPesquisaPorCategoria"));
    sbt_MovimentoPesquisaPorCategoria = g->findChild<QToolButton *>(QStringLiteral("sbt_MovimentoPesquisaPorCategoria"));
    edt_MovimentoPesquisaPorDescricao = g->findChild<QLineEdit *>(QStringLiteral("edt_MovimentoPesquisaPorDescricao"));
    edt_MovimentoPesquisaPorObservacao = g->findChild<QLineEdit *>(QStringLiteral("edt_MovimentoPesquisaPorObservacao"));
    edt_MovimentoPesquisaPorValorInicial = g->findChild<MoneyEdit *>(QStringLiteral("edt_MovimentoPesquisaPorValorInicial"));
    edt_MovimentoPesquisaPorValorFinal = g->findChild<MoneyEdit *>(QStringLiteral("edt_MovimentoPesquisaPorValorFinal"));
    sbt_MovimentoPesquisaDataDescricaoValor =
        g->findChild<QToolButton *>(QStringLiteral("sbt_MovimentoPesquisaDataDescricaoValor"));

    // Every input in one place, beside the radio buttons; only the chosen
    // one shows.
    const int x = 530, y = 36;
    dtp_MovimentoPesquisaPorData->setGeometry(x, y, 110, 24);
    dtp_MovimentoPesquisaPorData->setCalendarPopup(true);
    edt_MovimentoPesquisaPorSubCategoria->setGeometry(x, y, 80, 24);
    sbt_MovimentoPesquisaPorSubCategoria->setGeometry(x + 84, y, 24, 24);
    edt_MovimentoPesquisaPorCategoria->setGeometry(x, y, 80, 24);
    sbt_MovimentoPesquisaPorCategoria->setGeometry(x + 84, y, 24, 24);
    edt_MovimentoPesquisaPorDescricao->setGeometry(x, y, 380, 24);
    edt_MovimentoPesquisaPorObservacao->setGeometry(x, y, 380, 24);
    // The observation find input takes at most 370 characters.
    edt_MovimentoPesquisaPorObservacao->setMaxLength(370);
    edt_MovimentoPesquisaPorValorInicial->setGeometry(x, y, 100, 24);
    lbl_ValorInicialAValorFinal->setGeometry(x + 106, y + 4, 20, 16);
    lbl_ValorInicialAValorFinal->setAlignment(Qt::AlignCenter);
    edt_MovimentoPesquisaPorValorFinal->setGeometry(x + 130, y, 100, 24);
    // The two value inputs are MoneyEdit and are aligned through their QLineEdit base.
    for (QLineEdit *e : {static_cast<QLineEdit *>(edt_MovimentoPesquisaPorValorInicial),
                         static_cast<QLineEdit *>(edt_MovimentoPesquisaPorValorFinal)})
        e->setAlignment(Qt::AlignRight);
    maiusculas(edt_MovimentoPesquisaPorDescricao);
    maiusculas(edt_MovimentoPesquisaPorObservacao);

    // The filter gets every find input, including the date and both values, so focus colours and
    // keys are handled in one place.
    auto *filtro = new FiltroPesquisa(this);
    for (QWidget *w : std::initializer_list<QWidget *>{
             dtp_MovimentoPesquisaPorData, edt_MovimentoPesquisaPorSubCategoria, edt_MovimentoPesquisaPorCategoria,
             edt_MovimentoPesquisaPorDescricao, edt_MovimentoPesquisaPorObservacao,
             edt_MovimentoPesquisaPorValorInicial, edt_MovimentoPesquisaPorValorFinal})
        filtro->observa(w);

    // Each radio button passes itself to the click handler, which can then tell which kind was
    // picked.
    for (QRadioButton *r : gb_MovimentoPesquisa->findChildren<QRadioButton *>())
        connect(r, &QRadioButton::clicked, this, [this, r] { rb_MovimentoPesquisaClick(r); });
    connect(sbt_MovimentoPesquisar, &QToolButton::clicked, this, &TfrmMovimentoCadastra::sbt_MovimentoPesquisarClick);
    connect(sbt_MovimentoPesquisaDataDescricaoValor, &QToolButton::clicked, this,
            &TfrmMovimentoCadastra::sbt_MovimentoPesquisaDataDescricaoValorClick);
    connect(sbt_MovimentoPesquisaPorSubCategoria, &QToolButton::clicked, this,
            &TfrmMovimentoCadastra::sbt_MovimentoPesquisaPorSubCategoriaClick);
    connect(sbt_MovimentoPesquisaPorCategoria, &QToolButton::clicked, this,
            &TfrmMovimentoCadastra::sbt_MovimentoPesquisaPorCategoriaClick);
}

// The first checked button wins, in this fixed order. Nenhum is returned when none is checked, as
// after the panel is opened.
Tipo TfrmMovimentoCadastra::tipoPesquisa() const
{
    if (rb_MovimentoPesquisaPorData->isChecked())
        return Tipo::Data;
    if (rb_MovimentoPesquisaPorSubCategoria->isChecked())
        return Tipo::SubCategoria;
    if (rb_MovimentoPesquisaPorCategoria->isChecked())
        return Tipo::Categoria;
    if (rb_MovimentoPesquisaPorDescricao->isChecked())
        return Tipo::Descricao;
    if (rb_MovimentoPesquisaPorObservacao->isChecked())
        return Tipo::Observacao;
    if (rb_MovimentoPesquisaPorValor->isChecked())
        return Tipo::Valor;
    return Tipo::Nenhum;
}

// Shows only the input that belongs to the chosen button. Passing nullptr matches nothing, so
// every input is hidden.
void TfrmMovimentoCadastra::mostraCampoPesquisa(QRadioButton *escolhido)
{
    const bool valor = escolhido == rb_MovimentoPesquisaPorValor;
    dtp_MovimentoPesquisaPorData->setVisible(escolhido == rb_MovimentoPesquisaPorData);
    edt_MovimentoPesquisaPorSubCategoria->setVisible(escolhido == rb_MovimentoPesquisaPorSubCategoria);
    sbt_MovimentoPesquisaPorSubCategoria->setVisible(escolhido == rb_MovimentoPesquisaPorSubCategoria);
    edt_MovimentoPesquisaPorCategoria->setVisible(escolhido == rb_MovimentoPesquisaPorCategoria);
    sbt_MovimentoPesquisaPorCategoria->setVisible(escolhido == rb_MovimentoPesquisaPorCategoria);
    edt_MovimentoPesquisaPorDescricao->setVisible(escolhido == rb_MovimentoPesquisaPorDescricao);
    edt_MovimentoPesquisaPorObservacao->setVisible(escolhido == rb_MovimentoPesquisaPorObservacao);
    edt_MovimentoPesquisaPorValorInicial->setVisible(valor);
    edt_MovimentoPesquisaPorValorFinal->setVisible(valor);
    lbl_ValorInicialAValorFinal->setVisible(valor);
}

// Opens the find panel in place of the editor tabs, with the grid cut to the editor's height.
void TfrmMovimentoCadastra::sbt_MovimentoPesquisarClick()
{
    StatusBotoes(QStringLiteral("2"));
    pg_MovimentoCadastra->hide();
    dbg_MovimentoPesquisa->resize(dbg_MovimentoPesquisa->width(), AlturaGradeEditor);
    gb_MovimentoPesquisa->show();
    sbt_MovimentoPesquisaCancelar->show();
    mostraCampoPesquisa(nullptr);
    edt_MovimentoPesquisaPorDescricao->clear();
    edt_MovimentoPesquisaPorObservacao->clear();
    // No kind chosen.
    for (QRadioButton *r : gb_MovimentoPesquisa->findChildren<QRadioButton *>()) {
        // A checked auto-exclusive radio button will not uncheck itself, so exclusivity is turned
        // off around setChecked(false) and then turned back on.
        r->setAutoExclusive(false);
        r->setChecked(false);
        r->setAutoExclusive(true);
    }
}

// The button is forced to checked so tipoPesquisa sees it, its input is shown, and focus moves
// there; the date input is reset to today each time Data is chosen.
void TfrmMovimentoCadastra::rb_MovimentoPesquisaClick(QRadioButton *escolhido)
{
    if (!escolhido->isChecked())
        escolhido->setChecked(true);
    mostraCampoPesquisa(escolhido);
    QWidget *campo = nullptr;
    switch (tipoPesquisa()) {
    case Tipo::Data:
        dtp_MovimentoPesquisaPorData->setDate(Lancamento::Hoje());
        campo = dtp_MovimentoPesquisaPorData;
        break;
    case Tipo::SubCategoria: campo = edt_MovimentoPesquisaPorSubCategoria; break;
    case Tipo::Categoria: campo = edt_MovimentoPesquisaPorCategoria; break;
    case Tipo::Descricao: campo = edt_MovimentoPesquisaPorDescricao; break;
    case Tipo::Observacao: campo = edt_MovimentoPesquisaPorObservacao; break;
    case Tipo::Valor: campo = edt_MovimentoPesquisaPorValorInicial; break;
    case Tipo::Nenhum: break;
    }
    if (campo)
        PassaParaCampo(campo);
}

// Makes the matched row current and visible, releasing a held display so the row is drawn, and
// marks it. It then asks whether to go on; only an explicit RespostaNao stops the walk.
bool TfrmMovimentoCadastra::ContinuaBuscaSimOuNao(int linha)
{
    desmarcaTodas();
    m_lista->setRecNo(linha);
    if (m_lista->controlsDisabled())
        m_lista->enableControls();
    sincronizaGrade();
    marcaLinhaAtual();
    return CaixaMensagem(TituloMensagem(IdiomaAtual), txt(AcoesLancamentosTexts::ContinuaPesquisa), TipoPergunta)
           != RespostaNao;
}

void TfrmMovimentoCadastra::sbt_MovimentoPesquisaDataDescricaoValorClick()
{
    using namespace AcoesLancamentosTexts;
    const Tipo tipo = tipoPesquisa();
    // With no kind chosen or no open list, the click does nothing, without a message.
    if (tipo == Tipo::Nenhum || !m_lista->isActive())
        return;
    PesquisaLancamentos::Criterio criterio;
    criterio.tipo = tipo;
    switch (tipo) {
    case Tipo::Data: {
        const QDate data = dtp_MovimentoPesquisaPorData->date();
        // A date is first checked against today by DataPermitida; a refused date stops here with a
        // message.
        if (!PesquisaLancamentos::DataPermitida(data, Lancamento::Hoje())) {
            mensagem(txt(DataNaoPermitida));
            return;
        }
        m_lista->disableControls();
        // A date find jumps to a single row, with no walk and no question; a negative row means no
        // match, and the cursor stays put.
        const int linha = PesquisaLancamentos::LinhaDaData(m_lista, data);
        if (linha >= 0)
            m_lista->setRecNo(linha);
        m_lista->enableControls();
        if (linha < 0)
            mensagem(txt(DataNaoEncontrada));
        desmarcaTodas();
        sincronizaGrade();
        marcaLinhaAtual();
        Observacao();
        return;
    }
    case Tipo::SubCategoria:
    case Tipo::Categoria:
    case Tipo::Descricao:
    case Tipo::Observacao: {
        QLineEdit *campo = tipo == Tipo::SubCategoria ? edt_MovimentoPesquisaPorSubCategoria
                           : tipo == Tipo::Categoria  ? edt_MovimentoPesquisaPorCategoria
                           : tipo == Tipo::Descricao  ? edt_MovimentoPesquisaPorDescricao
                                                      : edt_MovimentoPesquisaPorObservacao;
        // Empty text is refused with the message for that kind, so an empty find never walks the
        // list.
        if (campo->text().isEmpty()) {
            const TextoIdiomas &m = tipo == Tipo::SubCategoria ? SubCategoriaInvalida
                                    : tipo == Tipo::Categoria  ? CategoriaInvalida
                                    : tipo == Tipo::Descricao  ? DescricaoInvalida
                                                               : ObservacaoInvalida;
            mensagem(txt(m));
            return;
        }
        criterio.texto = campo->text();
        break;
    }
    case Tipo::Valor: {
        FormataValorEdit(edt_MovimentoPesquisaPorValorInicial);
        FormataValorEdit(edt_MovimentoPesquisaPorValorFinal);
        // An empty or unreadable value counts as Money(), the default value.
        criterio.inicial = edt_MovimentoPesquisaPorValorInicial->valor().value_or(Money());
        criterio.final = edt_MovimentoPesquisaPorValorFinal->valor().value_or(Money());
        switch (PesquisaLancamentos::VerificaFaixa(criterio.inicial, criterio.final)) {
        case PesquisaLancamentos::Faixa::FinalMenor:
            mensagem(txt(ValorFinalMenor));
            return;
        // In the FinalZero case the final input takes the initial's text and the find stops, so a
        // second press searches with both inputs equal.
        case PesquisaLancamentos::Faixa::FinalZero:
            edt_MovimentoPesquisaPorValorFinal->setText(edt_MovimentoPesquisaPorValorInicial->text());
            return;
        case PesquisaLancamentos::Faixa::Pesquisa:
            break;
        }
        break;
    }
    case Tipo::Nenhum:
        return;
    }

    // The walk: the display is held while it moves, and shown at each match.
    m_lista->disableControls();
    // Proxima gives the row of the next match or a negative number when there is none.
    int linha = 0;
    for (;;) {
        linha = PesquisaLancamentos::Proxima(m_lista, linha, criterio);
        if (linha < 0)
            break;
        // Answering No closes the panel through the cancel handler and leaves the matched row
        // current.
        if (!ContinuaBuscaSimOuNao(linha)) {
            sbt_MovimentoPesquisaCancelarClick();
            return;
        }
        // Before searching on, the mark is dropped and the display held again, since
        // ContinuaBuscaSimOuNao released it.
        desmarcaTodas();
        m_lista->disableControls();
        // The next search starts on the row after the match, so a match at row 4 is not found
        // again and the search resumes at 5.
        ++linha;
    }
    // Once nothing more matches, the cursor goes to the last record and the end message is shown.
    m_lista->last();
    if (m_lista->controlsDisabled())
        m_lista->enableControls();
    sincronizaGrade();
    mensagem(txt(FimPesquisa));
}

void TfrmMovimentoCadastra::sbt_MovimentoPesquisaPorSubCategoriaClick()
{
    // OrigemPesquisa is set before the picker opens, "S" here and "O" for categories, and the
    // picker fills edt_MovimentoPesquisaPorSubCategoria.
    OrigemPesquisa = QStringLiteral("S");
    ExibePesquisa(this, edt_MovimentoPesquisaPorSubCategoria, dmPrincipal->cds_Pesquisa,
                  QStringLiteral("Pesquisa Subcategorias"), QStringLiteral("3"));
}

void TfrmMovimentoCadastra::sbt_MovimentoPesquisaPorCategoriaClick()
{
    OrigemPesquisa = QStringLiteral("O");
    ExibePesquisa(this, edt_MovimentoPesquisaPorCategoria, dmPrincipal->cds_Pesquisa,
                  QStringLiteral("Pesquisa Categorias"), QStringLiteral("2"));
}

// Handles Enter in a code input, and always returns true so the key is consumed. Empty text opens
// the picker instead of searching.
bool TfrmMovimentoCadastra::enterCodigoPesquisa(QLineEdit *campo)
{
    const bool sub = campo == edt_MovimentoPesquisaPorSubCategoria;
    if (campo->text().isEmpty()) {
        if (sub)
            sbt_MovimentoPesquisaPorSubCategoriaClick();
        else
            sbt_MovimentoPesquisaPorCategoriaClick();
        return true;
    }
    SingleQuery *q = sub ? dmPrincipal->qry_SubCategoriaMovimentoPesquisa.get()
                         : dmPrincipal->qry_CategoriaMovimentoPesquisa.get();
    // Text that is not a whole number is treated as not found without running the query.
    const std::optional<int> codigo = Lancamento::CodigoInteiro(campo->text());
    bool achou = false;
    if (codigo) {
        q->setParam(sub ? QStringLiteral("SUBCAT") : QStringLiteral("CODCAT"), *codigo);
        // A query that fails to open shows its error and stops.
        if (!q->open()) {
            mensagem(txt(LancamentoTexts::ListagemNaoLida) + q->lastError());
            return true;
        }
        achou = !q->isEmpty();
    }
    if (!achou) {
        mensagem(txt(sub ? AcoesLancamentosTexts::SubCategoriaNaoCadastrada
                         : AcoesLancamentosTexts::CategoriaNaoCadastrada));
        // After a code that is not found, the subcategory input shows "0" while the category input
        // is emptied; focus goes back to the input either way.
        if (sub)
            campo->setText(QStringLiteral("0"));
        else
            campo->clear();
        PassaParaCampo(campo);
        return true;
    }
    // A known code runs the find at once.
    sbt_MovimentoPesquisaDataDescricaoValorClick();
    return true;
}

// Leaving the initial value formats both inputs and raises the final value to the initial when it
// is lower: initial 100 and final 20 leave both showing 100's text.
void TfrmMovimentoCadastra::saiValorInicial()
{
    FormataValorEdit(edt_MovimentoPesquisaPorValorInicial);
    FormataValorEdit(edt_MovimentoPesquisaPorValorFinal);
    const Money inicial = edt_MovimentoPesquisaPorValorInicial->valor().value_or(Money());
    const Money final = edt_MovimentoPesquisaPorValorFinal->valor().value_or(Money());
    if (final < inicial)
        edt_MovimentoPesquisaPorValorFinal->setText(edt_MovimentoPesquisaPorValorInicial->text());
}

bool TfrmMovimentoCadastra::eventoPesquisa(QWidget *campo, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    const bool codigo = campo == edt_MovimentoPesquisaPorSubCategoria || campo == edt_MovimentoPesquisaPorCategoria;
    // Focus changes only recolour the input and return false, so Qt still moves focus as usual.
    if (tipo == QEvent::FocusIn) {
        MudaCorEdit(campo);
        return false;
    }
    if (tipo == QEvent::FocusOut) {
        VoltaCorEdit(campo);
        // Leaving a code input puts the entry description's tooltip back.
        if (codigo)
            edt_MovimentoDescricao->setToolTip(txt(LancamentoTexts::DicaDescricao));
        if (campo == edt_MovimentoPesquisaPorValorInicial)
            saiValorInicial();
        return false;
    }
    if (tipo == QEvent::KeyRelease) {
        // The arrow walk between the two value inputs.
        auto *k = static_cast<QKeyEvent *>(evento);
        // Right at the end of the initial value jumps to the final; Left at the start of the final
        // jumps back. Both return false, so the key is not swallowed.
        if (k->key() == Qt::Key_Right && campo == edt_MovimentoPesquisaPorValorInicial
            && edt_MovimentoPesquisaPorValorInicial->cursorPosition() == edt_MovimentoPesquisaPorValorInicial->text().size())
            edt_MovimentoPesquisaPorValorFinal->setFocus();
        else if (k->key() == Qt::Key_Left && campo == edt_MovimentoPesquisaPorValorFinal
                 && edt_MovimentoPesquisaPorValorFinal->cursorPosition() == 0)
            edt_MovimentoPesquisaPorValorInicial->setFocus();
        return false;
    }
    if (tipo != QEvent::KeyPress)
        return false;
    auto *k = static_cast<QKeyEvent *>(evento);
    // Escape closes the panel and releases a held display; from a code input it also returns focus
    // to the grid and clears the mode.
    if (k->key() == Qt::Key_Escape) {
        sbt_MovimentoPesquisaCancelarClick();
        if (m_lista->controlsDisabled())
            m_lista->enableControls();
        if (codigo) {
            dbg_MovimentoPesquisa->setFocus();
            ModoLancamento.clear();
        }
        return true;
    }
    const bool enter = TeclaEnter(k);
    // In code inputs, Enter is handled by enterCodigoPesquisa, and every other key is given to
    // TeclaNaoDigito, whose result decides whether it is swallowed.
    if (codigo) {
        if (enter)
            return enterCodigoPesquisa(static_cast<QLineEdit *>(campo));
        return TeclaNaoDigito(k);
    }
    if (!enter)
        return false;
    // Enter on the initial value moves to the final value without searching.
    if (campo == edt_MovimentoPesquisaPorValorInicial) {
        PassaParaCampo(edt_MovimentoPesquisaPorValorFinal);
        return true;
    }
    // Enter on the final value formats it and moves focus to the find button, so a third key press
    // searches.
    if (campo == edt_MovimentoPesquisaPorValorFinal) {
        FormataValorEdit(edt_MovimentoPesquisaPorValorFinal);
        sbt_MovimentoPesquisaDataDescricaoValor->setFocus();
        return true;
    }
    // Enter on the date, description or observation input runs the find directly.
    sbt_MovimentoPesquisaDataDescricaoValorClick();
    return true;
}
