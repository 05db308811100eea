#pragma once

#include "core/tiposmensagem.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QPushButton;
class QTimer;

// The program's own modal message box. Every message of the program goes
// through CaixaMensagem. The type is an icon value plus a button-set value
// (64 information with OK, 36 question with Yes and No); the result is the
// code of the chosen button. The box cannot be closed but through its buttons
// (or its optional automatic close); Esc does nothing.

// The answer of the last box: 0 while a box is open and nothing was chosen.
extern int RespostaMensagem;

// Where a box stands on the screen: btnUm right, btnDois middle, btnTres left.
enum class PosicaoBotao { Direita = 0, Meio = 1, Esquerda = 2 };

struct BotaoMensagem
{
    QString acao;     // "actOK", "actSIM", ...
    QString legenda;  // caption in the box's language ("&Sim", "Yes", ...)
    int resultado = 0;
};

// What a box of a type shows: its icon and its three button places.
struct FormatoCaixaMensagem
{
    QString icone;                         // "imgERR", "imgQST", "imgADV", "imgINF" or empty
    std::optional<BotaoMensagem> botoes[3]; // indexed by PosicaoBotao
    PosicaoBotao focado = PosicaoBotao::Direita;

    const std::optional<BotaoMensagem> &botao(PosicaoBotao p) const { return botoes[int(p)]; }
    // Result code of the button at a place; 0 when none stands there.
    int resultadoEm(PosicaoBotao p) const;
    // What Enter chooses: the focused button's result.
    int resultadoPadrao() const { return resultadoEm(focado); }
};

// The icon, buttons, captions and focus of a box. A type outside the handled
// values shows no icon and the OK button, so the box can always be left; a
// default button that names an empty place focuses the right button.
FormatoCaixaMensagem FormatoCaixa(int tipo, int botaoPadrao, const QString &idioma);

// Shows a box and returns the result code of the chosen button, also left in
// RespostaMensagem. segundos > 0 closes the box by itself after that many
// seconds with the result 1. botaoPadrao: 0 the right button has the focus,
// 1 the middle one, any other value the left one.
int CaixaMensagem(const QString &titulo, const QString &texto, int tipo,
                  int segundos = 0, int botaoPadrao = 0);

// The language of the buttons' captions. The settings row's language is the
// source once it is open; before that, and by default, the current language
// IdiomaAtual.
void DefineFonteIdiomaCaixaMensagem(std::function<QString()> fonte);
QString IdiomaCaixaMensagem();
// Makes the settings row's language the source of the buttons' captions.
void LigaCaixaMensagemAoBanco();

// One call of CaixaMensagem, as a script sees it.
struct ChamadaCaixaMensagem
{
    QString titulo;
    QString texto;
    int tipo = 0;
    int segundos = 0;
    int botaoPadrao = 0;
    QString idioma;
    FormatoCaixaMensagem formato;
};

// A script answers every box instead of the window: it gets the call and
// returns the result code. An empty script shows the real box again.
using RoteiroCaixaMensagem = std::function<int(const ChamadaCaixaMensagem &)>;
void DefineRoteiroCaixaMensagem(RoteiroCaixaMensagem roteiro);

// A script for tests: records every call and answers from a queue of results;
// with the queue empty a box is answered as Enter would (its focused button).
// The real box comes back when it is destroyed.
class CaixaMensagemRoteirizada
{
public:
    CaixaMensagemRoteirizada();
    ~CaixaMensagemRoteirizada();
    CaixaMensagemRoteirizada(const CaixaMensagemRoteirizada &) = delete;
    CaixaMensagemRoteirizada &operator=(const CaixaMensagemRoteirizada &) = delete;

    // Queues the answer of the next box not yet answered: a result code, or
    // the button at a place (its result in that box).
    void responde(int resultado) { m_respostas.append({false, resultado}); }
    void respondeBotao(PosicaoBotao posicao) { m_respostas.append({true, int(posicao)}); }

    const QList<ChamadaCaixaMensagem> &chamadas() const { return m_chamadas; }
    // The texts of the boxes shown, in order.
    QStringList textos() const;
    void limpa() { m_chamadas.clear(); }

private:
    int atende(const ChamadaCaixaMensagem &chamada);

    QList<ChamadaCaixaMensagem> m_chamadas;
    struct Resposta
    {
        bool porBotao;
        int valor;
    };
    QList<Resposta> m_respostas;
};

// The box itself.
class TfrmCaixaMsg : public QDialog
{
    Q_OBJECT

public:
    TfrmCaixaMsg(const QString &titulo, const QString &texto, int tipo, int segundos,
                 int botaoPadrao, const QString &idioma, QWidget *parent = nullptr);

    QLabel *imgERR;
    QLabel *imgQST;
    QLabel *imgADV;
    QLabel *imgINF;
    QLabel *Label1;
    QPushButton *btnUm;
    QPushButton *btnDois;
    QPushButton *btnTres;
    QTimer *TTempo;

    QAction *actOK;
    QAction *actCancelar;
    QAction *actAnular;
    QAction *actRepetir;
    QAction *actIgnorar;
    QAction *actSIM;
    QAction *actNAO;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *acao(const QString &nome) const;
    void responde(int resultado);
    void ajustaTamanho();

    FormatoCaixaMensagem m_formato;
};
