// The period query window's in-place entry editor: Incluir, Editar, Gravar
// and the cancel of an edit, the editor's filling and layout, and the
// handlers of its fields and of the search and replace panels' fields. The
// checks and the writes are the logic library's (editorperiodo).

#include "periodquery/frmmovimentoconsultaperiodo.h"

#include "core/caixamensagem.h"
#include "core/coredicao.h"
#include "core/dmprincipal.h"
#include "core/formatavalor.h"
#include "core/frmpesquisa.h"
#include "core/globals.h"
#include "core/idioma.h"
#include "core/moneyedit.h"
#include "core/parametros.h"
#include "core/principal.h"
#include "entries/lancamentotexts.h"
#include "periodquery/consultaperiodotexts.h"
#include "periodquery/editorperiodo.h"
#include "periodquery/editorperiodotexts.h"
#include "periodquery/listagemperiodo.h"
#include "periodquery/modelolistagemperiodo.h"
#include "platform/typedtext.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

using namespace EditorPeriodo;

using ConsultaPeriodoTexts::idiomaDaJanela;
using ConsultaPeriodoTexts::quebrasDeLinha;

namespace {

// Fills, lays out and saves the period query window's in-place entry editor, and routes its
// fields' keys, clicks and focus changes. ligaEditor binds the editor's widgets by object name and
// installs one TeclasEditor filter on the fields of the editor, the replace panel and the search
// panel; the filter turns Enter, Esc, F1, F3, F4, clicks and focus loss into calls of the window's
// handlers. Incluir and Editar set ModoLancamentoPeriodo to "I" or "A" through abreEditor, which
// fills and places the fields in EscondeMostraParcelas. Gravar reads the fields with
// camposDoEditor, has the logic library check and write them, then re-runs the listing. An empty
// mode means no edit is open, and Gravar and several field handlers test the mode before acting.
QString titulo()
{
    return ConsultaPeriodoTexts::texto(ConsultaPeriodoTexts::TituloMensagem, idiomaDaJanela());
}

// Shows the text, its line breaks expanded by quebrasDeLinha, in a message box under the window's
// message title, with the same box flags as the period warnings further down.
void informa(const QString &texto)
{
    CaixaMensagem(titulo(), quebrasDeLinha(texto), 64);
}

// What a code field's check leads to: its look-up button pressed, or the
// field refused (told, its text put back, the focus kept there). True when
// the code is accepted.
bool aplicaChecagem(TfrmMovimentoConsultaPeriodo &janela, const ChecagemCampo &c, QLineEdit *campo,
                    const QString &botaoPesquisa)
{
    // Pesquisa hands the field over to its look-up button by emitting that button's clicked
    // signal; the button name must belong to one of the window's tool buttons, since the lookup's
    // result is used as is.
    switch (c.resultado) {
    case ChecagemCampo::Pesquisa:
        emit janela.findChild<QToolButton *>(botaoPesquisa)->clicked(false);
        return false;
    case ChecagemCampo::Recusado:
        // A database error is shown in preference to the plain message. The field's text is then
        // replaced by the check's own text before the focus returns to it, so the refused value
        // does not stay in the field.
        if (!c.erro.isEmpty())
            janela.MostraErro(c.erro);
        else
            informa(c.mensagem);
        campo->setText(c.texto);
        PassaParaCampo(campo);
        return false;
    case ChecagemCampo::Aceito:
        break;
    }
    // Only Aceito reaches this point; the caller then carries on with its own next step.
    return true;
}

// Shows a text in a box and adds it as a new item when the box does not have it, so a value read
// from a row is displayed even when it is not in the list. An empty text clears the selection
// instead of adding an empty item. Example: a box holding "D" and "C" that is given "X" appends it
// at index 2 and selects it.
void poeTexto(QComboBox *caixa, const QString &texto)
{
    if (texto.isEmpty()) {
        caixa->setCurrentIndex(-1);
        return;
    }
    int i = caixa->findText(texto);
    if (i < 0) {
        caixa->addItem(texto);
        i = caixa->count() - 1;
    }
    caixa->setCurrentIndex(i);
}

Filtros filtrosAtuais()
{
    // The filters are read from the settings again on every call, so a change to them applies from
    // the next key press or save.
    return Parametros(dmPrincipal).filtros();
}

// A word of the entry texts into a box, in the current language; nothing in
// a language the program does not know.
void poePalavra(QComboBox *caixa, const TextoIdiomas &palavra)
{
    // For an unknown language the box keeps whatever it showed before; it is not cleared.
    if (IndiceIdioma(IdiomaAtual) >= 0)
        poeTexto(caixa, palavra.em(IdiomaAtual));
}

// The keys and the focus of the editor's and the panels' fields, handed
// to the window's handlers.
class TeclasEditor : public QObject
{
public:
    // The filter is a child of the window and is destroyed with it; j is the window whose handlers
    // it calls.
    explicit TeclasEditor(TfrmMovimentoConsultaPeriodo *janela) : QObject(janela), j(janela) {}

    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // While the window is being destroyed, every event passes through untouched, so no handler
        // runs against widgets that are being torn down.
        if (j->emDestruicao())
            return false;
        // Fields are told apart only by object name, so renaming a widget in the design quietly
        // removes its handling here.
        const QString nome = objeto->objectName();
        switch (evento->type()) {
        case QEvent::KeyPress:
            // A key press is consumed or passed on exactly as tecla decides.
            return tecla(objeto, nome, static_cast<QKeyEvent *>(evento));
        case QEvent::InputMethod:
            // A letter composed with a dead key, taken by the boxes as a key.
            if (caixaComPalavras(nome) && qobject_cast<QComboBox *>(objeto)) {
                // The composed text goes through the same mapping as a typed key and is consumed,
                // so the box does not insert it itself.
                palavraDaCaixa(objeto, nome, TypedText::of(evento));
                return true;
            }
            break;
        case QEvent::FocusIn: {
            auto *f = static_cast<QFocusEvent *>(evento);
            // The focused field is recoloured when it gains focus, and its colour is restored when
            // it loses focus.
            if (auto *w = qobject_cast<QWidget *>(objeto))
                MudaCorEdit(w);
            // Only focus gained by the mouse counts as a click; focus reached by Tab or by Enter's
            // move runs no click handler.
            if (f->reason() == Qt::MouseFocusReason)
                clique(nome);
            break;
        }
        case QEvent::MouseButtonPress:
            // A click into a field that has the focus already.
            if (auto *w = qobject_cast<QWidget *>(objeto); w && w->hasFocus())
                clique(nome);
            break;
        case QEvent::FocusOut: {
            auto *f = static_cast<QFocusEvent *>(evento);
            if (auto *w = qobject_cast<QWidget *>(objeto))
                VoltaCorEdit(w);
            // A message box or a calendar taking the focus is no exit.
            if (f->reason() == Qt::ActiveWindowFocusReason || f->reason() == Qt::PopupFocusReason)
                break;
            // Focus lost any other way, such as Tab, Enter's move or a click on another field,
            // runs the field's exit handler.
            saida(nome);
            break;
        }
        default:
            break;
        }
        // Every event not consumed above, focus and mouse events included, goes on to the widget.
        return false;
    }

private:
    // Enter's move: in the editor to its next field, in the panels to the
    // next field Tab reaches; the labels and buttons between are passed.
    void proximo(QObject *objeto, bool editor)
    {
        auto *w = qobject_cast<QWidget *>(objeto);
        if (!w)
            return;
        if (editor)
            j->passaAoCampoSeguinte(w);
        else
            PassaParaCampo(CampoSeguinteNaCadeia(w));
    }

    void clique(const QString &nome)
    {
        // Clicking the replacement text refreshes its caption and position from the text to be
        // replaced. A click on either search amount normalises both amounts and raises the final
        // one if needed.
        if (nome == QLatin1String("edt_MovimentoDescricao"))
            j->edt_MovimentoDescricaoClick();
        else if (nome == QLatin1String("edt_MovimentoValorRealizado"))
            j->edt_MovimentoValorRealizadoClick();
        else if (nome == QLatin1String("edt_DescricaoSubstituirPor"))
            j->edt_DescricaoSubstituirExit();
        else if (nome == QLatin1String("edt_MovimentoPesquisaPorValorInicial"))
            valoresPesquisa(true);
        else if (nome == QLatin1String("edt_MovimentoPesquisaPorValorFinal"))
            valoresPesquisa(false);
    }

    // The search's two amounts: normalised (when asked), the final one
    // raised to the initial one when it is lower.
    void valoresPesquisa(bool normaliza)
    {
        auto *inicial = j->findChild<QLineEdit *>(QStringLiteral("edt_MovimentoPesquisaPorValorInicial"));
        auto *final = j->findChild<QLineEdit *>(QStringLiteral("edt_MovimentoPesquisaPorValorFinal"));
        if (!inicial || !final)
            return;
        if (normaliza) {
            FormataValorEdit(inicial);
            FormataValorEdit(final);
        }
        // Both texts pass through FormataValorEdit before Money::parse. If either one fails to
        // parse, nothing changes. Example: initial 100,00 and final 50,00 sets the final to
        // 100,00; an empty final amount is left as it is.
        const std::optional<Money> a = Money::parse(FormataValorEdit(inicial->text()));
        const std::optional<Money> b = Money::parse(FormataValorEdit(final->text()));
        if (a && b && *b < *a)
            final->setText(inicial->text());
    }

    void saida(const QString &nome)
    {
        // Leaving the realised value only formats it. Leaving a code field runs no check here,
        // because codes are checked on Enter.
        if (nome == QLatin1String("edt_MovimentoParcelas"))
            j->edt_MovimentoParcelasExit();
        else if (nome == QLatin1String("edt_MovimentoValorPrevisto"))
            j->edt_MovimentoValorPrevistoExit();
        else if (nome == QLatin1String("edt_MovimentoValorRealizado"))
            FormataValorEdit(j->edt_MovimentoValorRealizado);
        else if (nome == QLatin1String("dtp_MovimentoData"))
            j->dtp_MovimentoDataExit();
        else if (nome == QLatin1String("dtp_EfetivacaoData"))
            j->dtp_EfetivacaoDataExit();
        else if (nome == QLatin1String("edt_DescricaoSubstituir"))
            j->edt_DescricaoSubstituirExit();
        else if (nome == QLatin1String("edt_ValorSubstituir")) {
            // The value to replace is formatted only when it holds something, while the
            // replacement value is formatted even when it is empty.
            auto *e = qobject_cast<QLineEdit *>(j->findChild<QWidget *>(nome));
            if (e && !e->text().isEmpty())
                FormataValorEdit(e);
        } else if (nome == QLatin1String("edt_MovimentoPesquisaPorValorInicial")
                   || nome == QLatin1String("edt_MovimentoPesquisaPorValorFinal")
                   || nome == QLatin1String("edt_MovimentoPesquisaPorSubCategoria")
                   || nome == QLatin1String("edt_MovimentoPesquisaPorCategoria")) {
            // Leaving any of the four search fields re-checks the amounts, so the final amount
            // never stays below the initial one once focus moves on.
            valoresPesquisa(true);
        } else if (nome == QLatin1String("edt_ValorSubstituirPor")) {
            if (auto *e = qobject_cast<QLineEdit *>(j->findChild<QWidget *>(nome)))
                FormataValorEdit(e);
        }
        // On leaving any field whose name starts with edt_Movimento, the search panel's fields
        // included, the description's tooltip goes back to the design text saved as krvDica. This
        // replaces the full description that a click on the description put there.
        if (nome == QLatin1String("edt_MovimentoDescricao") || nome.startsWith(QLatin1String("edt_Movimento")))
            j->edt_MovimentoDescricao->setToolTip(j->edt_MovimentoDescricao->property("krvDica").toString());
    }

    static bool caixaComPalavras(const QString &nome)
    {
        // Only these two boxes take words from single keys.
        return nome == QLatin1String("cbo_MovimentoDebCre") || nome == QLatin1String("cbo_BaixadoSimNao");
    }

    // Each character typed into a box gives one of its words: the letter's,
    // or the settings' default for any other.
    bool palavraDaCaixa(QObject *objeto, const QString &nome, const QString &digitado)
    {
        // A key with no text, such as a modifier or a function key, is not consumed and reaches
        // the box.
        if (digitado.isEmpty())
            return false;
        const QChar c = digitado.at(0);
        const Filtros f = filtrosAtuais();
        // The entry logic maps the first character, using the window's language and the current
        // filters. poeTexto adds the resulting word if the box lacks it.
        poeTexto(static_cast<QComboBox *>(objeto), nome == QLatin1String("cbo_MovimentoDebCre")
                                                        ? Lancamento::DebitoCreditoDaTecla(c, f, idiomaDaJanela())
                                                        : Lancamento::BaixadoDaTecla(c, f, idiomaDaJanela()));
        // Every key with text is consumed, so the box's own type-ahead never runs.
        return true;
    }

    bool tecla(QObject *objeto, const QString &nome, QKeyEvent *k)
    {
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        const bool esc = k->key() == Qt::Key_Escape;
        // The editor's fields are direct children of tbs_MovimentoCadastra or one level deeper,
        // plus the observation. Anything else belongs to the replace panel or, failing that, to
        // the search panel.
        const bool editor = objeto->parent() == j->tbs_MovimentoCadastra || objeto == j->rt_Observacao
                            || (objeto->parent() && objeto->parent()->parent() == j->tbs_MovimentoCadastra);
        const bool substituir = j->gb_Substituir->isAncestorOf(qobject_cast<QWidget *>(objeto));
        if (editor) {
            // F3 saves and Esc cancels from any editor field, the observation included, before any
            // field-specific key is looked at.
            if (k->key() == Qt::Key_F3) {
                pressiona(j->sbt_MovimentoGravar);
                return true;
            }
            if (esc) {
                pressiona(j->sbt_MovimentoCancelar);
                return true;
            }
            if (nome == QLatin1String("dtp_EfetivacaoData") && k->key() == Qt::Key_F4) {
                // The user's own choice of the date: kept as typed.
                j->dtp_EfetivacaoData->setDate(j->dtp_MovimentoData->date());
                // When adding, the installments field is shown and comes next. When editing it is
                // hidden, so the focus goes to the subcategory instead.
                if (j->ModoLancamentoPeriodo == QLatin1String("I"))
                    PassaParaCampo(j->edt_MovimentoParcelas);
                else
                    PassaParaCampo(j->edt_MovimentoSubCategoria);
                return true;
            }
            if (nome == QLatin1String("edt_MovimentoValorRealizado") && k->key() == Qt::Key_F1) {
                // F1 copies the planned amount into the realised one and moves the focus to the
                // debit/credit box.
                j->sbt_RepeteValorPrevistoClick();
                return true;
            }
            if (caixaComPalavras(nome)) {
                const bool debCre = nome == QLatin1String("cbo_MovimentoDebCre");
                // Enter moves on from the debit/credit box, but saves from the Baixado box, which
                // is the editor's last field.
                if (enter) {
                    if (debCre)
                        proximo(objeto, true);
                    else
                        pressiona(j->sbt_MovimentoGravar);
                    return true;
                }
                return palavraDaCaixa(objeto, nome, TypedText::of(k));
            }
            // Enter in the observation inserts a new line, and other keys are typed normally into
            // the field.
            if (!enter || objeto == j->rt_Observacao)
                return false;
            // On Enter the code fields run their checks; when a check passes, their handlers move
            // the focus themselves.
            if (nome == QLatin1String("edt_ContaCodigo"))
                j->edt_ContaCodigoEnter();
            else if (nome == QLatin1String("edt_MovimentoSubCategoria"))
                j->edt_MovimentoSubCategoriaEnter();
            else if (nome == QLatin1String("edt_MovimentoCategoria"))
                j->edt_MovimentoCategoriaEnter();
            else if (nome == QLatin1String("edt_MovimentoParcelas") && j->edt_MovimentoParcelas->text().trimmed().isEmpty()) {
                // An empty installments field counts as one installment, and the focus then skips
                // the subcategory and lands on the category.
                j->edt_MovimentoParcelas->setText(QStringLiteral("1"));
                PassaParaCampo(j->edt_MovimentoCategoria);
            } else
                proximo(objeto, true);
            // Enter is consumed in every remaining editor case, so the field never sees it.
            return true;
        }
        if (substituir) {
            if (esc) {
                pressiona(j->sbt_SubstituirCancelar);
                return true;
            }
            if (!enter)
                return false;
            // Enter in a "...Por" field runs the replacement; in the other replace fields it moves
            // along the Tab chain.
            if (nome.endsWith(QLatin1String("Por")))
                pressiona(j->findChild<QToolButton *>(QStringLiteral("sbt_MovimentoSubstituir")));
            else
                proximo(objeto, false);
            return true;
        }
        // The search panel.
        if (esc) {
            pressiona(j->sbt_MovimentoPesquisaPeriodoCancelar);
            // A name ending in Categoria, which covers the subcategory too, also re-enables the
            // grid, focuses it and clears the mode.
            if (nome.endsWith(QLatin1String("SubCategoria")) || nome.endsWith(QLatin1String("Categoria"))) {
                j->dbg_MovimentoConsultaPeriodo->setEnabled(true);
                j->dbg_MovimentoConsultaPeriodo->setFocus();
                j->ModoLancamentoPeriodo.clear();
            }
            return true;
        }
        // Enter in the initial amount moves on to the final amount instead of starting the search.
        if (enter && nome == QLatin1String("edt_MovimentoPesquisaPorValorInicial")) {
            proximo(objeto, false);
            return true;
        }
        if (enter) {
            if (nome == QLatin1String("edt_MovimentoPesquisaPorSubCategoria")
                || nome == QLatin1String("edt_MovimentoPesquisaPorCategoria")) {
                auto *e = static_cast<QLineEdit *>(objeto);
                const bool sub = nome.endsWith(QLatin1String("SubCategoria"));
                const QString t = e->text().trimmed();
                // An empty code, or a subcategory of "0", is not looked up and the search starts
                // at once. Example: a subcategory of "12" is looked up first; if it is not found,
                // the field is reset to "0".
                if (!t.isEmpty() && !(sub && t == QLatin1String("0"))) {
                    // A text that is not an integer skips the database and uses a default-built
                    // Pesquisa.
                    const std::optional<int> n = Lancamento::CodigoInteiro(t);
                    const EditorPeriodo::Pesquisa p =
                        n ? PesquisadorDoBanco(dmPrincipal)(sub ? Cadastro::SubCategoria : Cadastro::Categoria, *n)
                          : EditorPeriodo::Pesquisa{};
                    // On a database failure the error is shown and the search does not run; the
                    // key is still consumed.
                    if (!p.ok) {
                        j->MostraErro(p.erro);
                        return true;
                    }
                    if (!p.achou) {
                        informa(Texto(sub ? EditorPeriodoTexts::SubCategoriaNaoCadastrada
                                          : EditorPeriodoTexts::CategoriaNaoCadastradaPesquisa,
                                      idiomaDaJanela()));
                        // An unknown subcategory becomes "0" and an unknown category becomes
                        // empty, and the focus stays in the field for another try.
                        e->setText(sub ? QStringLiteral("0") : QString());
                        PassaParaCampo(e);
                        return true;
                    }
                }
            }
            // Enter in any other search field, or after a code has been found, presses the search
            // button, looked up by its name.
            pressiona(j->findChild<QToolButton *>(QStringLiteral("sbt_MovimentoPesquisaDataDescricaoValor")));
            return true;
        }
        return false;
    }

    // Emitting clicked calls the connected slots directly rather than pressing the button. A null
    // button, which findChild can return, is ignored.
    static void pressiona(QAbstractButton *b)
    {
        if (b)
            emit b->clicked(false);
    }

    // The window that owns the filter and whose members and handlers the filter uses.
    TfrmMovimentoConsultaPeriodo *j;
};

} // namespace

void TfrmMovimentoConsultaPeriodo::ligaEditor()
{
    const auto campo = [this](const char *nome) { return findChild<QLineEdit *>(QLatin1String(nome)); };
    // The editor's methods below read these members, so this binding must run before any of them.
    edt_ContaCodigo = campo("edt_ContaCodigo");
    edt_MovimentoParcelas = campo("edt_MovimentoParcelas");
    edt_MovimentoSubCategoria = campo("edt_MovimentoSubCategoria");
    edt_MovimentoCategoria = campo("edt_MovimentoCategoria");
    edt_MovimentoDescricao = campo("edt_MovimentoDescricao");
    edt_MovimentoValorPrevisto = campo("edt_MovimentoValorPrevisto");
    edt_MovimentoValorRealizado = campo("edt_MovimentoValorRealizado");
    dtp_MovimentoData = findChild<QDateEdit *>(QStringLiteral("dtp_MovimentoData"));
    dtp_EfetivacaoData = findChild<QDateEdit *>(QStringLiteral("dtp_EfetivacaoData"));
    // These trackers tell a typed value apart from one the program set: each programmatic fill
    // below calls preenchido, and the exit handlers ask digitado.
    m_realizadoDigitado = new DigitacaoCampo(edt_MovimentoValorRealizado);
    m_efetivacaoDigitada = new DigitacaoCampo(dtp_EfetivacaoData);

    // Code fields take digits only.
    const auto digitos = [this](QLineEdit *e) {
        // The validator is parented to its field. The pattern accepts the empty text, so emptiness
        // is left to the checks and handlers.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    };
    for (QLineEdit *e : {edt_ContaCodigo, edt_MovimentoParcelas, edt_MovimentoSubCategoria, edt_MovimentoCategoria})
        digitos(e);
    // The panels' code fields are looked up by name, and only those found get the validator.
    for (const char *n : {"edt_ContaSubstituir", "edt_ContaSubstituirPor", "edt_CategoriaSubstituir",
                          "edt_CategoriaSubstituirPor", "edt_SubCategoriaSubstituir", "edt_SubCategoriaSubstituirPor",
                          "edt_MovimentoPesquisaPorSubCategoria", "edt_MovimentoPesquisaPorCategoria"})
        if (QLineEdit *e = campo(n))
            digitos(e);
    // The design tooltip is kept as krvDica before any click replaces it with the description's
    // text; saida puts it back from there.
    edt_MovimentoDescricao->setProperty("krvDica", edt_MovimentoDescricao->toolTip());
    // This list sets the order Enter follows through passaAoCampoSeguinte, so inserting or moving
    // a field here changes where Enter leads.
    m_camposEditor = {edt_ContaCodigo,           dtp_MovimentoData,          dtp_EfetivacaoData,
                      edt_MovimentoParcelas,     edt_MovimentoSubCategoria,  edt_MovimentoCategoria,
                      edt_MovimentoDescricao,    edt_MovimentoValorPrevisto, edt_MovimentoValorRealizado,
                      cbo_MovimentoDebCre,       cbo_BaixadoSimNao};

    // A single filter instance serves all three areas, and it tells them apart by parent widget
    // and name.
    auto *teclas = new TeclasEditor(this);
    // findChildren searches recursively, so fields nested inside the tab's pages are covered. Only
    // line edits, date edits and boxes get the filter; buttons get none.
    for (QWidget *w : tbs_MovimentoCadastra->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QDateEdit *>(w) || qobject_cast<QComboBox *>(w))
            w->installEventFilter(teclas);
    rt_Observacao->installEventFilter(teclas);
    for (QWidget *w : gb_Substituir->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QDateEdit *>(w) || qobject_cast<QComboBox *>(w))
            w->installEventFilter(teclas);
    // The search panel's boxes get no filter, only its line edits and date edits.
    for (QWidget *w : gb_MovimentoPesquisaPeriodo->findChildren<QWidget *>())
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QDateEdit *>(w))
            w->installEventFilter(teclas);

    // The description in upper case, its counter; the observation's limit.
    maiusculasAoDigitar(edt_MovimentoDescricao);
    connect(edt_MovimentoDescricao, &QLineEdit::textChanged, this,
            &TfrmMovimentoConsultaPeriodo::edt_MovimentoDescricaoChange);
    // The observation is kept to 370 characters. A longer text, typed or pasted, is cut to its
    // first 370 characters with the cursor at the end. Setting the text emits textChanged again,
    // and that second pass finds no more than 370 characters and stops. Example: a paste that
    // makes 400 characters keeps 370.
    connect(rt_Observacao, &QTextEdit::textChanged, this, [this] {
        const QString t = rt_Observacao->toPlainText();
        if (t.size() > 370) {
            rt_Observacao->setPlainText(t.left(370));
            QTextCursor c = rt_Observacao->textCursor();
            c.movePosition(QTextCursor::End);
            rt_Observacao->setTextCursor(c);
        }
    });

    connect(sbt_MovimentoIncluir, &QToolButton::clicked, this, &TfrmMovimentoConsultaPeriodo::sbt_MovimentoIncluirClick);
    connect(sbt_MovimentoEditar, &QToolButton::clicked, this, &TfrmMovimentoConsultaPeriodo::sbt_MovimentoEditarClick);
    // The boolean returned by a save started from the button is not used.
    connect(sbt_MovimentoGravar, &QToolButton::clicked, this, [this] { sbt_MovimentoGravarClick(); });
    // The repeat button may be absent, and it is connected only when found.
    if (auto *b = findChild<QToolButton *>(QStringLiteral("sbt_RepeteValorPrevisto")))
        connect(b, &QToolButton::clicked, this, &TfrmMovimentoConsultaPeriodo::sbt_RepeteValorPrevistoClick);
    // The editor's lookup buttons are wired with the filter's.
}

void TfrmMovimentoConsultaPeriodo::maiusculasAoDigitar(QLineEdit *campo)
{
    // Only user edits, reported by textEdited, are uppercased; text the program sets keeps its
    // case. setText emits no textEdited, so the handler does not call itself again. The cursor is
    // restored because setText moves it to the end. Example: typing "a" at position 3 of "ABC"
    // gives "ABCA" with the cursor at 4.
    connect(campo, &QLineEdit::textEdited, campo, [campo](const QString &t) {
        const QString maiusculas = t.toUpper();
        if (maiusculas != t) {
            const int cursor = campo->cursorPosition();
            campo->setText(maiusculas);
            campo->setCursorPosition(cursor);
        }
    });
}

EditorPeriodo::Campos TfrmMovimentoConsultaPeriodo::camposDoEditor() const
{
    // The raw texts are taken as they are, so any amount formatting has to happen before this
    // call, as Gravar does.
    Campos c;
    c.conta = edt_ContaCodigo->text();
    c.dataMovimento = dtp_MovimentoData->date();
    c.dataEfetivacao = dtp_EfetivacaoData->date();
    c.parcelas = edt_MovimentoParcelas->text();
    c.subCategoria = edt_MovimentoSubCategoria->text();
    c.categoria = edt_MovimentoCategoria->text();
    c.descricao = edt_MovimentoDescricao->text();
    c.valorPrevisto = edt_MovimentoValorPrevisto->text();
    c.valorRealizado = edt_MovimentoValorRealizado->text();
    c.debitoCredito = cbo_MovimentoDebCre->currentText();
    c.baixado = cbo_BaixadoSimNao->currentText();
    c.observacao = rt_Observacao->toPlainText();
    return c;
}

// --- the box words ----------------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::MovimentoCREDITO()
{
    // Each of the four word setters puts its word into the box in the current language, through
    // poePalavra.
    poePalavra(cbo_MovimentoDebCre, LancamentoTexts::Credito);
}

void TfrmMovimentoConsultaPeriodo::MovimentoDEBITO()
{
    poePalavra(cbo_MovimentoDebCre, LancamentoTexts::Debito);
}

void TfrmMovimentoConsultaPeriodo::BaixadoSIM()
{
    poePalavra(cbo_BaixadoSimNao, LancamentoTexts::Sim);
}

void TfrmMovimentoConsultaPeriodo::BaixadoNAO()
{
    poePalavra(cbo_BaixadoSimNao, LancamentoTexts::Nao);
}

void TfrmMovimentoConsultaPeriodo::propoePalavrasDoFiltro(bool vazias)
{
    const Filtros f = filtrosAtuais();
    // With a filter's "Voltar" setting on, the box is reset to the configured default on every
    // call. Otherwise only an empty box is filled, and only when vazias is true. Example: Incluir
    // passes true and empty boxes get defaults; after a save in add mode false is passed, so only
    // the Voltar settings reset the boxes.
    if (f.ligado(Filtros::VoltarConfiguracaoDebCred) || (vazias && cbo_MovimentoDebCre->currentText().isEmpty()))
        f.creditoPadrao() ? MovimentoCREDITO() : MovimentoDEBITO();
    if (f.ligado(Filtros::VoltarConfiguracaoBaixar) || (vazias && cbo_BaixadoSimNao->currentText().isEmpty()))
        f.ligado(Filtros::BaixadoSimNao) ? BaixadoSIM() : BaixadoNAO();
}

// --- the buttons --------------------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::abreEditor(const QString &modo, const QString &layout, const TextoIdiomas &rotulo)
{
    // The mode must be set before EscondeMostraParcelas runs, because that method reads it to
    // choose between loading the row and filling defaults.
    ModoLancamentoPeriodo = modo;
    // The summaries are disabled while the editor is open; CancelaEdicao enables them again.
    dbg_Resumos->setEnabled(false);
    edt_MovimentoParcelas->setText(QStringLiteral("1"));
    EscondeMostraParcelas(layout);
    StatusBotoes(QStringLiteral("4"));
    PassaParaCampo(edt_ContaCodigo);
    const QString id = idiomaDaJanela();
    // The Baixado caption is replaced only for language "P"; other languages keep their design
    // captions. The label must exist, because the lookup's result is used unchecked.
    if (id == QLatin1String("P"))
        findChild<QLabel *>(QStringLiteral("lbl_BaixadoSimNao"))->setText(Texto(rotulo, id));
}

void TfrmMovimentoConsultaPeriodo::sbt_MovimentoIncluirClick()
{
    // LancamentoGravado 0 marks that this addition has not stored anything yet;
    // dtp_MovimentoDataExit moves the effective date only while it is 0.
    LancamentoGravado = 0;
    abreEditor(QStringLiteral("I"), QStringLiteral("1"), EditorPeriodoTexts::RotuloBaixar);
    // A new entry gets the configured default for every empty box.
    propoePalavrasDoFiltro(true);
}

void TfrmMovimentoConsultaPeriodo::sbt_MovimentoEditarClick()
{
    const ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    // No row, nothing to change.
    if (!d->isActive() || d->isEmpty())
        return;
    // Editing uses layout "0": the installments field is hidden and the repeat-value button is
    // shown.
    abreEditor(QStringLiteral("A"), QStringLiteral("0"), EditorPeriodoTexts::RotuloBaixado);
}

void TfrmMovimentoConsultaPeriodo::EscondeMostraParcelas(const QString &layout)
{
    const QString id = idiomaDaJanela();
    const QString aba = LegendaAba(ModoLancamentoPeriodo, id);
    // A null caption leaves the tab's text unchanged.
    if (!aba.isNull())
        pg_MovimentoCadastra->setTabText(0, aba);
    // The grid is shortened to 312 to make room for the editor; fechaEditor gives it back its
    // height of 398.
    dbg_MovimentoConsultaPeriodo->resize(dbg_MovimentoConsultaPeriodo->width(), 312);

    const ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    if (ModoLancamentoPeriodo != QLatin1String("I")) {
        // Any mode other than "I" loads the current row into the fields.
        const Campos c = CamposDaLinha(LinhaAtual(d), id);
        edt_ContaCodigo->setText(c.conta);
        dtp_MovimentoData->setDate(c.dataMovimento);
        // A row with no effective date shows its movement date in that field.
        dtp_EfetivacaoData->setDate(c.dataEfetivacao.isValid() ? c.dataEfetivacao : c.dataMovimento);
        // preenchido is called after the date is set, so the fill does not count as a value the
        // user typed.
        m_efetivacaoDigitada->preenchido();
        edt_MovimentoSubCategoria->setText(c.subCategoria);
        edt_MovimentoCategoria->setText(c.categoria);
        edt_MovimentoDescricao->setText(c.descricao);
        edt_MovimentoValorPrevisto->setText(c.valorPrevisto);
        edt_MovimentoValorRealizado->setText(c.valorRealizado);
        m_realizadoDigitado->preenchido();
        poeTexto(cbo_MovimentoDebCre, c.debitoCredito);
        poeTexto(cbo_BaixadoSimNao, c.baixado);
        rt_Observacao->setPlainText(c.observacao);
    } else {
        const Linha l = LinhaAtual(d);
        // A new entry takes its account from the current row, or from the filter's initial account
        // when there is no row.
        edt_ContaCodigo->setText(l.existe ? QString::number(l.conta) : edt_ContaCodigoInicial->text());
        const QDate hoje = Principal::Agora().date();
        dtp_MovimentoData->setDate(hoje);
        dtp_EfetivacaoData->setDate(hoje);
        m_efetivacaoDigitada->preenchido();
        edt_MovimentoParcelas->setText(QStringLiteral("1"));
        for (QLineEdit *e : {edt_MovimentoSubCategoria, edt_MovimentoCategoria, edt_MovimentoDescricao})
            e->clear();
        rt_Observacao->clear();
        edt_MovimentoValorPrevisto->setText(QStringLiteral("0,00"));
        edt_MovimentoValorRealizado->setText(QStringLiteral("0,00"));
        m_realizadoDigitado->preenchido();
    }
    // The editor is placed at y 560 and raised above the widgets it overlaps.
    pg_MovimentoCadastra->move(pg_MovimentoCadastra->x(), 560);
    pg_MovimentoCadastra->show();
    pg_MovimentoCadastra->raise();

    // The layout: Left of caption and field by the layout code and language.
    const auto w = [this](const char *nome) { return findChild<QWidget *>(QLatin1String(nome)); };
    // A missing widget is skipped, and a width of 0 or less keeps the current width.
    const auto poe = [](QWidget *c, int x, int largura = -1) {
        if (!c)
            return;
        c->move(x, c->y());
        if (largura > 0)
            c->resize(largura, c->height());
    };
    const bool comParcelas = layout == QLatin1String("1");
    const bool ingles = id == QLatin1String("I"), italiano = id == QLatin1String("T");
    w("lbl_MovimentoParcelas")->setVisible(comParcelas);
    edt_MovimentoParcelas->setVisible(comParcelas);
    w("sbt_RepeteValorPrevisto")->setVisible(!comParcelas);
    poe(w("lbl_DigitaConta"), 4, 70);
    poe(edt_ContaCodigo, 4, 50);
    poe(w("sbt_ContaPesquisa"), 55, 18);
    poe(w("lbl_MovimentoData"), 78, 100);
    poe(dtp_MovimentoData, 78, 98);
    poe(w("lbl_EfetivacaoData"), 180, 100);
    poe(dtp_EfetivacaoData, 180, 98);
    int descricao, previsto, realizadoRotulo, realizado, debCre;
    if (comParcelas) {
        // The installments caption ends at 334, where its field's neighbour begins, so its width
        // is 334 minus its left edge. Example: "P" gives 293 and a width of 41, English gives 275
        // and 59, Italian gives 262 and 72, and other languages give 290 and 44.
        const int rotuloParcelas = id == QLatin1String("P") ? 293 : ingles ? 275 : italiano ? 262 : 290;
        poe(w("lbl_MovimentoParcelas"), rotuloParcelas, 334 - rotuloParcelas);
        poe(edt_MovimentoParcelas, 290, 36);
        poe(w("lbl_MovimentoSubCategoria"), 335, 70);
        poe(edt_MovimentoSubCategoria, 334, 40);
        poe(w("sbt_SubCategoriaPesquisa"), 376, 18);
        poe(w("lbl_MovimentoCategoria"), 406, 70);
        poe(edt_MovimentoCategoria, 406, 40);
        poe(w("sbt_CategoriaPesquisa"), 448, 18);
        // The description's width and the later fields' left edges shift together, so the
        // description ends just before the planned amount in each language.
        descricao = ingles || italiano ? 209 : 221;
        previsto = ingles || italiano ? 690 : 702;
        realizadoRotulo = ingles || italiano ? 765 : 776;
        realizado = ingles || italiano ? 764 : 776;
        debCre = ingles || italiano ? 838 : 855;
        poe(w("lbl_MovimentoDescricao"), 478, descricao);
        poe(edt_MovimentoDescricao, 478, descricao);
    } else {
        poe(w("lbl_MovimentoSubCategoria"), 291, 70);
        poe(edt_MovimentoSubCategoria, 290, 40);
        poe(w("sbt_SubCategoriaPesquisa"), 332, 18);
        poe(w("lbl_MovimentoCategoria"), 363, 70);
        poe(edt_MovimentoCategoria, 362, 40);
        poe(w("sbt_CategoriaPesquisa"), 404, 18);
        descricao = ingles || italiano ? 223 : 238;
        previsto = ingles || italiano ? 660 : 675;
        realizadoRotulo = realizado = ingles || italiano ? 761 : 776;
        debCre = ingles || italiano ? 835 : 855;
        poe(w("lbl_MovimentoDescricao"), 434, descricao);
        poe(edt_MovimentoDescricao, 434, descricao);
        poe(w("sbt_RepeteValorPrevisto"), ingles || italiano ? 734 : 750, 20);
    }
    poe(w("lbl_ValorPrevisto"), previsto, 72);
    poe(edt_MovimentoValorPrevisto, previsto, 72);
    poe(w("lbl_ValorRealizado"), realizadoRotulo, 72);
    poe(edt_MovimentoValorRealizado, realizado, 72);
    // Baixado sits at 940 with a width of 58, except in English and Italian, whose longer captions
    // need another place and width.
    int baixado = 940, larguraBaixado = 58;
    if (ingles) {
        baixado = 911;
        larguraBaixado = 80;
    } else if (italiano) {
        baixado = comParcelas ? 926 : 923;
        larguraBaixado = comParcelas ? 65 : 66;
    }
    // The caption "Débito/Crédito" takes the room up to the next field; the
    // box ends where the next one begins.
    poe(w("lbl_MovimentoDebitoCredito"), debCre, qMax(80, baixado - debCre));
    // Example: English with installments places the box at 838 with Baixado at 911, so the caption
    // is max(80, 73) = 80 wide and the box is min(80, 72) = 72 wide.
    poe(cbo_MovimentoDebCre, debCre, qMin(80, baixado - debCre - 1));
    poe(w("lbl_BaixadoSimNao"), baixado, larguraBaixado + 10);
    poe(cbo_BaixadoSimNao, baixado, larguraBaixado);
    // The description's caption is refreshed for the text just filled and for the window's
    // language.
    edt_MovimentoDescricaoChange();
}

void TfrmMovimentoConsultaPeriodo::fechaEditor()
{
    // Only the editor is hidden here; clearing the mode is left to the callers.
    pg_MovimentoCadastra->hide();
    dbg_MovimentoConsultaPeriodo->resize(dbg_MovimentoConsultaPeriodo->width(), 398);
    dbg_MovimentoConsultaPeriodo->setEnabled(true);
}

void TfrmMovimentoConsultaPeriodo::encerraEdicao()
{
    // The mode is cleared first, so no key or exit handler acts as if the edit were still open.
    ModoLancamentoPeriodo.clear();
    StatusBotoes(QStringLiteral("1"));
    fechaEditor();
    dbg_MovimentoConsultaPeriodo->setFocus();
}

void TfrmMovimentoConsultaPeriodo::habilitaListagemVazia()
{
    // With no rows, only Incluir and Cancelar stay available.
    sbt_MovimentoIncluir->setEnabled(true);
    sbt_MovimentoCancelar->setEnabled(true);
    for (QToolButton *b : {sbt_MovimentoEditar, sbt_MovimentoExcluir, sbt_MovimentoGravar, sbt_MovimentoDuplica,
                           sbt_MovimentoImprimir, sbt_ExportaExcel, sbt_MovimentoPesquisar, sbt_SubstituiDescricao,
                           sbt_MovimentoBaixar, sbt_MovimentoVinculaImagens, sbt_Recibo, sbt_MovimentoGraficos})
        b->setEnabled(false);
}

void TfrmMovimentoConsultaPeriodo::CancelaEdicao()
{
    dbg_MovimentoConsultaPeriodo->setEnabled(true);
    // CancelaEdicao also re-enables the panel and summaries that the edit disabled, and turns off
    // the bold on the three panel buttons.
    gb_MaisMenos->setEnabled(true);
    dbg_Resumos->setEnabled(true);
    for (QPushButton *b : {btn_ResumoNaConsulta, btn_Filtro, btn_MaisMenos}) {
        QFont f = b->font();
        f.setBold(false);
        b->setFont(f);
    }
    fechaEditor();
    ModoLancamentoPeriodo.clear();
    StatusBotoes(QStringLiteral("1"));
    const ClientDataSet *d = dmPrincipal->cds_MovimentoConsulta;
    // If the listing has no rows after the cancel, the buttons that need a row are turned off.
    if (!d->isActive() || d->isEmpty())
        habilitaListagemVazia();
    dbg_MovimentoConsultaPeriodo->setFocus();
}

void TfrmMovimentoConsultaPeriodo::reexecutaListagem(bool saldoAnterior)
{
    // The last run's statements: the previous balance only when that run
    // computed one.
    if (saldoAnterior && !m_consulta.SqlSaldoAnterior.vazia() && !ExecutaSQL(QStringLiteral("0")))
        return;
    // The listing runs only after the balance statement has succeeded or was not needed. If no
    // listing statement is stored yet, nothing runs.
    if (!m_consulta.SqlConsulta.vazia())
        ExecutaSQL(QStringLiteral("1"));
}

void TfrmMovimentoConsultaPeriodo::reexecutaListagemNaEntradaAtual()
{
    // The current entry's sequence is placed in m_retornoAposAcao only for the re-run;
    // QScopedValueRollback restores the earlier value on return.
    const int atual = int(SequencialAtual(dmPrincipal->cds_MovimentoConsulta));
    const QScopedValueRollback<int> retorno(m_retornoAposAcao, atual);
    reexecutaListagem(false);
}

bool TfrmMovimentoConsultaPeriodo::sbt_MovimentoGravarClick()
{
    TdmPrincipal *dm = dmPrincipal;
    ClientDataSet *listagem = dm->cds_MovimentoConsulta;
    const QString id = idiomaDaJanela();
    const QString modo = ModoLancamentoPeriodo;
    // With no mode there is nothing to save, so the call returns false, as when F3 is pressed with
    // the editor closed.
    if (modo.isEmpty())
        return false;
    // 1.
    if (pg_MovimentoCadastra->currentIndex() != 0)
        pg_MovimentoCadastra->setCurrentIndex(0);
    // 2. to 10.
    FormataValorEdit(edt_MovimentoValorPrevisto);
    // The amounts are formatted inside the fields before the snapshot, so the checks and the write
    // see the normalised text.
    FormataValorEdit(edt_MovimentoValorRealizado);
    const Campos campos = camposDoEditor();
    const Linha linha = LinhaAtual(listagem);
    if (modo == QLatin1String("A"))
        PosicaoLembrada = listagem->recNo() + 1;
    // The logic library checks the fields against the current row and the database, and decides
    // between refusal, no change and going ahead.
    const Verificacao v = VerificaGravacao(campos, modo, linha, PesquisadorDoBanco(dm), id);
    if (v.resultado == Verificacao::Recusa) {
        if (!v.erro.isEmpty())
            MostraErro(v.erro);
        else if (!v.texto.isEmpty())
            informa(v.texto);
        // The field the refusal names receives the focus; in mode "D" the focus is left where it
        // was.
        QWidget *foco = nullptr;
        switch (v.foco) {
        case Campo::Conta: foco = edt_ContaCodigo; break;
        case Campo::Parcelas: foco = edt_MovimentoParcelas; break;
        case Campo::SubCategoria: foco = edt_MovimentoSubCategoria; break;
        case Campo::Categoria: foco = edt_MovimentoCategoria; break;
        case Campo::Descricao: foco = edt_MovimentoDescricao; break;
        case Campo::DebitoCredito: foco = cbo_MovimentoDebCre; break;
        case Campo::Baixado: foco = cbo_BaixadoSimNao; break;
        case Campo::Nenhum: break;
        }
        if (foco && modo != QLatin1String("D"))
            PassaParaCampo(foco);
        return false;
    }
    // When nothing changed, the edit closes without a write and the call returns false.
    if (v.resultado == Verificacao::NadaMudou) {
        encerraEdicao();
        if (gb_MaisMenos->isVisible())
            btn_ResumoNaConsultaClick();
        return false;
    }
    // 11.
    bool numero = false;
    // Only an addition of more than one installment asks the user a question; numero records the
    // answer and is passed to Parcelas.
    if (modo == QLatin1String("I") && QuantidadeParcelas(campos.parcelas) > 1)
        numero = CaixaMensagem(titulo(), quebrasDeLinha(Texto(EditorPeriodoTexts::PerguntaParcelas, id)), 36) == 6;
    // 12. and 13. every entry and the counter in one transaction
    const QList<Lancamento::Parcela> plano = Parcelas(campos, modo, numero, duplicacaoAtual.dataMovimento,
                                                      duplicacaoAtual.dataEfetivacao, id);
    // Whether the previous balance needs recomputing depends on the planned entries, the date the
    // filter uses and the period's first day; reexecutaListagem receives this result.
    const bool saldoAnterior = RecalculaSaldoAnterior(plano, rb_DataMovimento->isChecked(), dtp_DataInicial->date());
    const Lancamento::Gravacao g =
        MontaGravacao(campos, modo, linha, plano, duplicacaoAtual.previsto, duplicacaoAtual.realizado);
    if (modo == QLatin1String("A"))
        SequencialEditado = int(linha.sequencia);
    QString erro;
    const bool gravou = Grava(dm, listagem, g, id, &erro);
    // After an addition has been stored, LancamentoGravado 1 stops the effective date from
    // following later changes to the movement date.
    if (gravou && modo != QLatin1String("A"))
        LancamentoGravado = 1;
    // 14.
    for (QLineEdit *e : {edt_MovimentoParcelas, edt_MovimentoSubCategoria, edt_MovimentoCategoria,
                         edt_MovimentoDescricao, edt_MovimentoValorPrevisto, edt_MovimentoValorRealizado})
        e->clear();
    // The realised value's typed flag is reset, so the next entry's realised amount follows its
    // planned amount again.
    m_realizadoDigitado->preenchido();
    if (!gravou) {
        // After a failed write the listing is not re-run. After a write that changed only the
        // observation, the re-run is skipped as well.
        gravacaoRecusada(erro);
    } else if (!v.soObservacao) {
        // 15.
        reexecutaListagem(saldoAnterior);
    }
    // 16.
    if (modo == QLatin1String("I")) {
        // Add mode stays open for the next entry: the account comes from the current row, and the
        // other fields and boxes return to their defaults.
        const Linha atual = LinhaAtual(listagem);
        edt_ContaCodigo->setText(atual.existe ? QString::number(atual.conta) : edt_ContaCodigoInicial->text());
        PassaParaCampo(edt_ContaCodigo);
        edt_MovimentoParcelas->setText(QStringLiteral("1"));
        rt_Observacao->clear();
        edt_MovimentoValorPrevisto->setText(QStringLiteral("0,00"));
        edt_MovimentoValorRealizado->setText(QStringLiteral("0,00"));
        propoePalavrasDoFiltro(false);
    } else if (modo == QLatin1String("A")) {
        // Edit mode closes after saving, whether the write succeeded or not.
        encerraEdicao();
        // The row saved is drawn selected in any order, whichever way the
        // save was asked for (Enter and F3 also select it when their key
        // is released on the grid).
        if (gravou)
            selecionaLinhaAtual();
    }
    // 17.
    if (gb_MaisMenos->isVisible())
        btn_ResumoNaConsultaClick();
    // The popup menu is offered only while the listing has rows.
    if (listagem->isActive() && !listagem->isEmpty())
        HabilitaPoupopMenu();
    else
        DesabilitaPoupopMenu();
    // The return value is true only when the write succeeded; refusals and "no change" return
    // false earlier.
    return gravou;
}

void TfrmMovimentoConsultaPeriodo::sbt_RepeteValorPrevistoClick()
{
    // The planned amount is formatted, then copied as the realised amount and marked as filled
    // rather than typed. Example: planned 150 becomes 150,00 in both fields.
    FormataValorEdit(edt_MovimentoValorPrevisto);
    edt_MovimentoValorRealizado->setText(edt_MovimentoValorPrevisto->text());
    m_realizadoDigitado->preenchido();
    cbo_MovimentoDebCre->setFocus();
}

// --- the fields ------------------------------------------------------------------------------

void TfrmMovimentoConsultaPeriodo::edt_ContaCodigoEnter()
{
    // The check receives the typed account, the mode, the filter's initial account and the current
    // row, and decides whether to accept, refuse or look up.
    const ChecagemCampo c = ChecaConta(edt_ContaCodigo->text(), ModoLancamentoPeriodo, edt_ContaCodigoInicial->text(),
                                       LinhaAtual(dmPrincipal->cds_MovimentoConsulta),
                                       PesquisadorDoBanco(dmPrincipal), idiomaDaJanela());
    if (!aplicaChecagem(*this, c, edt_ContaCodigo, QStringLiteral("sbt_ContaPesquisa")))
        return;
    // Leaving the account raises the filter's final account.
    if (edt_ContaCodigoFinal->text().isEmpty()
        || edt_ContaCodigoFinal->text().toLongLong() < edt_ContaCodigoInicial->text().toLongLong())
        edt_ContaCodigoFinal->setText(edt_ContaCodigoInicial->text());
    passaAoCampoSeguinte(edt_ContaCodigo);
}

void TfrmMovimentoConsultaPeriodo::passaAoCampoSeguinte(QWidget *campo)
{
    // The next field is taken in m_camposEditor order, so Enter's move follows that list.
    PassaParaCampo(CampoSeguinte(m_camposEditor, campo));
}

void TfrmMovimentoConsultaPeriodo::edt_MovimentoSubCategoriaEnter()
{
    const ChecagemCampo c =
        ChecaSubCategoria(edt_MovimentoSubCategoria->text(), ModoLancamentoPeriodo,
                          LinhaAtual(dmPrincipal->cds_MovimentoConsulta), PesquisadorDoBanco(dmPrincipal),
                          idiomaDaJanela());
    // A subcategory that passes the check always moves the focus to the category.
    if (!aplicaChecagem(*this, c, edt_MovimentoSubCategoria, QStringLiteral("sbt_SubCategoriaPesquisa")))
        return;
    PassaParaCampo(edt_MovimentoCategoria);
}

void TfrmMovimentoConsultaPeriodo::edt_MovimentoCategoriaEnter()
{
    const ChecagemCampo c =
        ChecaCategoria(edt_MovimentoCategoria->text(), ModoLancamentoPeriodo,
                       LinhaAtual(dmPrincipal->cds_MovimentoConsulta), edt_MovimentoDescricao->text(),
                       PesquisadorDoBanco(dmPrincipal), idiomaDaJanela());
    if (!aplicaChecagem(*this, c, edt_MovimentoCategoria, QStringLiteral("sbt_CategoriaPesquisa")))
        return;
    // A null description leaves the description field as it is, while a non-null one, even empty,
    // replaces it.
    if (!c.descricao.isNull())
        edt_MovimentoDescricao->setText(c.descricao);
    PassaParaCampo(edt_MovimentoDescricao);
}

void TfrmMovimentoConsultaPeriodo::edt_MovimentoParcelasExit()
{
    const QString t = edt_MovimentoParcelas->text().trimmed();
    // An empty or "0" installment count becomes 1.
    if (t.isEmpty() || t == QLatin1String("0"))
        edt_MovimentoParcelas->setText(QStringLiteral("1"));
    // When adding, and the query reported "S" for an existing subcategory zero, an empty
    // subcategory is filled with "0".
    if (ModoLancamentoPeriodo == QLatin1String("I") && m_consulta.ExisteSubcategoriaZero == QLatin1String("S")
        && edt_MovimentoSubCategoria->text().trimmed().isEmpty())
        edt_MovimentoSubCategoria->setText(QStringLiteral("0"));
}

void TfrmMovimentoConsultaPeriodo::edt_MovimentoValorPrevistoExit()
{
    FormataValorEdit(edt_MovimentoValorPrevisto);
    // A new entry's realised value follows the planned one until typed in.
    if (ModoLancamentoPeriodo == QLatin1String("I") && !m_realizadoDigitado->digitado()) {
        edt_MovimentoValorRealizado->setText(edt_MovimentoValorPrevisto->text());
        m_realizadoDigitado->preenchido();
    }
}

void TfrmMovimentoConsultaPeriodo::dtp_MovimentoDataExit()
{
    // The warning appears only while the editor is shown and the filter uses the movement date; a
    // null warning means nothing to report.
    if (pg_MovimentoCadastra->isVisible() && rb_DataMovimento->isChecked()) {
        const QString aviso = AvisoPeriodo(true, dtp_MovimentoData->date(), dtp_DataInicial->date(),
                                           dtp_DataFinal->date(), idiomaDaJanela());
        if (!aviso.isNull())
            CaixaMensagem(Texto(EditorPeriodoTexts::TituloAvisoPeriodo, idiomaDaJanela()), quebrasDeLinha(aviso), 64);
    }
    // Until this adding stores an entry, an effective date the user has not
    // typed moves up to a later movement date; a typed one stays.
    if (ModoLancamentoPeriodo == QLatin1String("I") && LancamentoGravado == 0 && !m_efetivacaoDigitada->digitado()
        && dtp_EfetivacaoData->date() < dtp_MovimentoData->date()) {
        // Example: movement date moved to the 10th while the untyped effective date is the 5th
        // gives an effective date of the 10th; if the effective date was typed, it stays.
        dtp_EfetivacaoData->setDate(dtp_MovimentoData->date());
        m_efetivacaoDigitada->preenchido();
    }
}

void TfrmMovimentoConsultaPeriodo::dtp_EfetivacaoDataExit()
{
    // The warning is checked only while the editor is shown and the filter uses the effective
    // date.
    if (!pg_MovimentoCadastra->isVisible() || !rb_DataEfetivacao->isChecked())
        return;
    const QString aviso = AvisoPeriodo(false, dtp_EfetivacaoData->date(), dtp_DataInicial->date(),
                                       dtp_DataFinal->date(), idiomaDaJanela());
    if (!aviso.isNull())
        CaixaMensagem(Texto(EditorPeriodoTexts::TituloAvisoPeriodo, idiomaDaJanela()), quebrasDeLinha(aviso), 64);
}

void TfrmMovimentoConsultaPeriodo::edt_MovimentoDescricaoClick()
{
    // The tooltip shows the whole description, which may be wider than the field. An empty
    // category sends the focus back to it with a message.
    edt_MovimentoDescricao->setToolTip(edt_MovimentoDescricao->text());
    if (edt_MovimentoCategoria->text().trimmed().isEmpty()) {
        informa(Texto(EditorPeriodoTexts::CategoriaInvalida, idiomaDaJanela()));
        PassaParaCampo(edt_MovimentoCategoria);
    }
}

void TfrmMovimentoConsultaPeriodo::edt_MovimentoValorRealizadoClick()
{
    // With no description, a click on the realised value sends the focus back to the description
    // with a message.
    if (edt_MovimentoDescricao->text().trimmed().isEmpty()) {
        informa(Texto(EditorPeriodoTexts::DescricaoInvalida, idiomaDaJanela()));
        PassaParaCampo(edt_MovimentoDescricao);
    }
}

void TfrmMovimentoConsultaPeriodo::edt_MovimentoDescricaoChange()
{
    // The caption is rebuilt from the description's text on every change.
    if (auto *l = findChild<QLabel *>(QStringLiteral("lbl_MovimentoDescricao")))
        l->setText(RotuloDescricao(edt_MovimentoDescricao->text(), idiomaDaJanela()));
}

void TfrmMovimentoConsultaPeriodo::edt_DescricaoSubstituirExit()
{
    // The caption, tooltip and offset all come from the text to be replaced, in the window's
    // language.
    const RotuloSubstituirPor r = RotuloSubstituir(edt_DescricaoSubstituir->text(), idiomaDaJanela());
    auto *rotulo = findChild<QLabel *>(QStringLiteral("lbl_DescricaoSubstituirPor"));
    auto *por = findChild<QLineEdit *>(QStringLiteral("edt_DescricaoSubstituirPor"));
    if (!rotulo || !por)
        return;
    // The panel is laid out from its own left edge: the field moves by as
    // much as the design moves it from its place for a replacement (332).
    if (!por->property("krvEsquerdaBase").isValid())
        por->setProperty("krvEsquerdaBase", por->x());
    rotulo->setText(r.rotulo);
    por->setToolTip(r.dica);
    // Example: a base of 340 and an esquerdaCampo of 360 give x = 340 + 360 − 332 = 368.
    por->move(por->property("krvEsquerdaBase").toInt() + r.esquerdaCampo - 332, por->y());
}
