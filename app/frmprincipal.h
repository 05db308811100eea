#pragma once

#include "core/instalacao.h"
#include "core/registrojanelas.h"

#include <QHash>
#include <QMainWindow>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QDialog;
class QFrame;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class QUrl;

// The main window: menu, button bar, centred picture, up to four hint lines
// and the status bar with program, user and clock. Every window of the
// program is opened from it, modally; closing it ends the program.
class TfrmPrincipal : public QMainWindow
{
    Q_OBJECT

public:
    explicit TfrmPrincipal(QWidget *parent = nullptr);
    ~TfrmPrincipal() override;

    // --- what other code plugs in -------------------------------------------
    // Creates the window of a menu item ("Contas1", "Recibo1", ...) each time
    // it is chosen; the main window shows it modally and deletes it after.
    using FabricaJanela = ::FabricaJanela;
    static void DefineJanela(const QString &itemMenu, FabricaJanela fabrica);
    // Starts a program beside this one without waiting; tests record it.
    static void DefineInicioPrograma(std::function<bool(const QString &programa)> inicia);
    // Opens the web site in the browser; tests record it.
    static void DefineAberturaSite(std::function<bool(const QUrl &url)> abre);

    // --- handlers ------------------------------------------------------------
    // The login when due, the rights on the menu items and their buttons,
    // the status bar, "Corrigir Sequencial". False when the login was
    // cancelled or could not run: the program ends.
    bool FormCreate();
    // Runs once, when the window is first shown.
    void FormShow();
    void FormResize();
    void Timer1Timer();
    void lbl_MensagemSenha1Click();
    // The click of a menu item or its button (origemBotao).
    void ItemClick(const QString &itemMenu, bool origemBotao = false);
    void Recibo1Click();
    void sbt_ManualdeInstrucoesClick();
    void RestauracaodeBackup1Click();
    void CadastroDeUsuariosClick();
    void TrocarSenhaClick();
    void EncerraSistemaClick();

    // --- what the windows opened from here call --------------------------------
    void HabilitaBotao(const QString &botao);
    void MostraImagem(bool mostra);
    void MoveMensagemSenha1(int deslocamento);
    void MostraCorrigeSequencial(bool mostra);
    bool LinhaUmMostraSite() const { return m_linhaUmSite; }
    // Lays out the button bar; the data module's EscondeMostraBotoes calls it.
    void LayoutBotoes(bool escondeMensagens);

    // --- components ------------------------------------------------------------
    QAction *item(const QString &nome) const { return m_itens.value(nome); }
    QToolButton *botao(const QString &nome) const { return m_botoes.value(nome); }
    QLabel *rotulo(const QString &botao, int linha) const;

    QMenuBar *MainMenu1;
    QFrame *bvl_Botoes;
    QLabel *Image1;
    QLabel *lbl_MensagemSenha1;
    QLabel *lbl_MensagemSenha2;
    QLabel *lbl_MensagemSenha3;
    QLabel *lbl_MensagemSenha4;
    QStatusBar *StatusBar1;
    QLabel *Painel0;
    QLabel *Painel1;
    QLabel *Painel2;
    QTimer *Timer1;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void criaMenu();
    void criaBotoes();
    void aplicaDireitos();
    void escreveBarraStatus();
    void defineLegendas(const QString &idioma);
    void mostraModal(QDialog *janela);
    QLabel *linhaDica(const char *nome, int topo);

    Instalacao m_instalacao;
    class TdmPrincipal *m_dm = nullptr;  // the data module that lays out our bar
    QHash<QString, QAction *> m_itens;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QToolButton *> m_botoes;
    QHash<QString, QLabel *> m_rotulos;
    QWidget *m_area = nullptr;
    bool m_mostrada = false;
    bool m_linhaUmSite = false;
    bool m_escondeMensagens = false;
    QPoint m_lugarImagem;
    int m_topos[4] = {};
};

// The one main window, while it exists.
extern TfrmPrincipal *frmPrincipal;
