#pragma once

#include "core/caixamensagem.h"
#include "core/conexaointernet.h"
#include "core/frmlogin.h"
#include "app/frmprincipal.h"
#include "core/globals.h"
#include "core/principal.h"
#include "core/usuarios.h"
#include "platform/desktopfiles.h"
#include "tests/helpers/modulodados.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <memory>

// A program folder with its database, krv.ini and a main window started
// the way main() starts it; the message box and the login are scripted.
struct ProgramaPrincipal
{
    static inline const QString Admin = QStringLiteral("Adminstrador");
    static inline const QString Inicial = QStringLiteral("pw-inicial-9");

    ProgramaPrincipal()
    {
        DesktopFiles::setOpeningEnabled(false);
    }

    ~ProgramaPrincipal()
    {
        fecha();
        DefineRoteiroLogin({});
        DefineVerificacaoInternet({});
        Principal::DefineRelogio({});
        TfrmPrincipal::DefineInicioPrograma({});
        TfrmPrincipal::DefineAberturaSite({});
        Sessao::encerra();
    }

    // The database, with the settings row changed by sql (bound values),
    // and krv.ini with the administrator's settings.
    bool prepara(const QString &sql = QString(), const QList<QVariant> &valores = {})
    {
        if (!m.cria())
            return false;
        QFile ini(m.pasta() + QStringLiteral("krv.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            return false;
        ini.write(QStringLiteral("[KRV]\nSiteFabricante=www.velmora.com.br\nSiteInternacional=www.velmora.com\n"
                                 "AdministradorLogin=%1\nAdministradorSenhaInicial=%2\n")
                      .arg(Admin, Inicial).toUtf8());
        ini.close();
        if (!sql.isEmpty() && !m.executa(sql, valores))
            return false;
        return m.reinicia();
    }

    // A user of the login tables (made when missing) with those rights.
    bool incluiUsuario(const QString &nome, const QString &login, const QString &senha, const QStringList &direitos)
    {
        ControleUsuarios c(m.dm->database(), Admin, Inicial);
        if (!c.preparaTabelas())
            return false;
        Usuario u;
        u.nome = nome;
        u.login = login;
        return c.inclui(u, senha, direitos);
    }

    // One start of the program: the data module, the window, its create
    // handler and its first show. Null when the create handler ended the
    // program (cancelled login).
    TfrmPrincipal *inicia()
    {
        fecha();
        Sessao::encerra();
        if (!m.reinicia())
            return nullptr;
        janela = new TfrmPrincipal;
        if (!janela->FormCreate()) {
            delete janela.data();
            return nullptr;
        }
        janela->resize(1280, 900);
        janela->show();
        QCoreApplication::processEvents();
        return janela;
    }

    void fecha()
    {
        if (janela)
            delete janela.data();
    }

    // The whole content of a table, as text, for before/after comparisons.
    QStringList conteudo(const QString &tabela)
    {
        QStringList linhas;
        QSqlQuery q(m.outra());
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.exec(QStringLiteral("select * from %1").arg(tabela)))
            return {QStringLiteral("no table")};
        while (q.next()) {
            QStringList campos;
            for (int i = 0; i < q.record().count(); ++i)
                campos << q.value(i).toString();
            linhas << campos.join(QLatin1Char('|'));
        }
        linhas.sort();
        return linhas;
    }

    // Logs in with these pairs in turn (nothing more: cancel).
    QList<QPair<QString, QString>> pares;
    QList<QString> novasSenhas;
    int loginsPedidos = 0;
    void roteiriza()
    {
        DefineRoteiroLogin({[this]() -> std::optional<QPair<QString, QString>> {
                                ++loginsPedidos;
                                if (pares.isEmpty())
                                    return std::nullopt;
                                return pares.takeFirst();
                            },
                            [this]() -> std::optional<QString> {
                                if (novasSenhas.isEmpty())
                                    return std::nullopt;
                                return novasSenhas.takeFirst();
                            }});
    }

    ModuloDados m;
    CaixaMensagemRoteirizada caixa;
    QPointer<TfrmPrincipal> janela;
};
