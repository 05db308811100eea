/*
 * Stores the settings window's choices in the parameter row, and the language change in that row
 * and two register datasets, all through the main data module's ClientDataSets. Grava first
 * compares the window with Parametros through Alterada and then writes only what differs.
 * GravaIdioma puts the language and the renaming of the reserved rows of code 0 under one
 * TransactionGuard, and reads the three datasets again when any step fails. CodigosManutencao
 * keeps the digits typed so far between calls to tecla, and CodigosBloqueados tells from the
 * session whether those codes may act.
 */
#include "core/configuracoes.h"

#include "core/configuracoestexts.h"
#include "core/dmprincipal.h"
#include "core/parametros.h"
#include "core/usuarios.h"
#include "platform/clientdataset.h"
#include "platform/transactionguard.h"

namespace Configuracoes {

bool EmailValido(const QString &texto)
{
    return texto.isEmpty() || (texto.contains(QLatin1Char('@')) && texto.contains(QLatin1Char('.')));
}

// Texts are trimmed before the comparison, so blanks typed around a name are no change; filtros is
// compared untrimmed. Either logo flag alone makes it true, whatever the image bytes.
bool Alterada(const Tela &tela, const Parametros &p)
{
    return tela.nome.trimmed() != p.cabecalho() || tela.voltouImagemPadrao || tela.incluiuImagem
           || tela.email.trimmed() != p.emailUsuario() || tela.backup.trimmed() != p.pastaBackup()
           || tela.filtros != p.filtros().configuracao();
}

Resultado Grava(TdmPrincipal *dm, const Tela &tela, QString &erro)
{
    // The change test comes before disponivel, so an unchanged window returns NadaAlterado even
    // when the row cannot be had.
    Parametros p(dm);
    if (!Alterada(tela, p))
        return Resultado::NadaAlterado;
    if (!p.disponivel()) {
        erro = QStringLiteral("PARAMETROS: ") + dm->cds_Parametros->lastError();
        return Resultado::Recusado;
    }
    // When both flags are set, voltouImagemPadrao wins and the chosen file is not stored.
    if (tela.voltouImagemPadrao)
        p.removeImagemUsuario();
    else if (tela.incluiuImagem)
        p.defineImagemUsuario(tela.imagem, tela.arquivoImagem);
    // Each column is written only when its trimmed text differs, so an unchanged column is not
    // touched.
    if (tela.nome.trimmed() != p.cabecalho())
        p.defineCabecalho(tela.nome.trimmed());
    if (tela.email.trimmed() != p.emailUsuario())
        p.defineEmailUsuario(tela.email.trimmed());
    if (tela.backup.trimmed() != p.pastaBackup())
        p.definePastaBackup(tela.backup.trimmed());
    if (tela.filtros != p.filtros().configuracao())
        p.defineConfiguracaoFiltros(tela.filtros);

    ClientDataSet *cds = dm->cds_Parametros;
    // Posted only while an edit is still open. A failed post cancels the edit and drops every
    // pending change, so the dataset shows the stored row again.
    if (cds->state() != ClientDataSet::State::Browse && !cds->post()) {
        erro = cds->lastError();
        cds->cancel();
        cds->cancelUpdates();
        return Resultado::Recusado;
    }
    // Nothing pending after the post still counts as Gravado.
    if (cds->changeCount() == 0)
        return Resultado::Gravado;
    // Tried once more before giving up, as a passing lock may refuse it.
    if (cds->applyUpdates(0) != 0 && cds->applyUpdates(0) != 0) {
        // Reached only when both attempts reported errors; erro then holds the second attempt's
        // reason.
        erro = cds->lastApplyError();
        cds->cancelUpdates();
        return Resultado::Recusado;
    }
    return Resultado::Gravado;
}

namespace {

// Renames the row of code 0 of a register dataset, inside the caller's
// transaction. True when there is no such row.
bool renomeiaCodigoZero(ClientDataSet *cds, const char *codigo, const char *nome, const QString &texto,
                        QString &erro)
{
    // A closed dataset is opened first; a failed open leaves its reason in erro.
    if (!cds->isActive() && !cds->open()) {
        erro = cds->lastError();
        return false;
    }
    // A missing row of code 0 is no error, since there is nothing to rename.
    if (!cds->locate(QLatin1String(codigo), 0))
        return true;
    cds->edit();
    cds->setValue(QLatin1String(nome), texto);
    if (!cds->post()) {
        erro = cds->lastError();
        cds->cancel();
        return false;
    }
    // A refused apply leaves the posted change pending; GravaIdioma's cleanup cancels it.
    if (cds->applyUpdates(0) != 0) {
        erro = cds->lastApplyError();
        return false;
    }
    return true;
}

} // namespace

bool GravaIdioma(TdmPrincipal *dm, const QString &idioma, QString &erro)
{
    Parametros p(dm);
    if (!p.disponivel()) {
        erro = QStringLiteral("PARAMETROS: ") + dm->cds_Parametros->lastError();
        return false;
    }
    // The braces end the TransactionGuard before the cleanup below reads the datasets again.
    bool ok = false;
    {
        TransactionGuard transacao(dm->connectionName());
        if (!transacao.isActive()) {
            erro = transacao.lastError();
            return false;
        }
        // Each later step runs only while ok holds, so erro keeps the reason of the first failure.
        ok = p.defineIdioma(idioma);
        if (!ok)
            erro = QStringLiteral("IDIOMA: ") + idioma;
        ClientDataSet *parametros = dm->cds_Parametros;
        if (ok && !parametros->post()) {
            erro = parametros->lastError();
            ok = false;
        }
        if (ok && parametros->applyUpdates(0) != 0) {
            erro = parametros->lastApplyError();
            ok = false;
        }
        // The categories are renamed only after the parameter row has been applied, and the commit
        // comes after all three.
        ok = ok && renomeiaCodigoZero(dm->cds_CategoriaCadastra, "CAT_CODIGO", "CAT_NOME",
                                      ConfiguracoesTexts::SemCategoria.em(idioma), erro);
        ok = ok && renomeiaCodigoZero(dm->cds_SubCategoriaCadastra, "SUB_CODIGO", "SUB_NOME",
                                      ConfiguracoesTexts::SemSubCategoria.em(idioma), erro);
        if (ok && !transacao.commit()) {
            erro = transacao.lastError();
            ok = false;
        }
    }
    if (!ok) {
        // The rows applied in the rolled-back transaction still read as
        // stored: read all three again.
        for (ClientDataSet *cds : {dm->cds_Parametros, dm->cds_CategoriaCadastra, dm->cds_SubCategoriaCadastra}) {
            if (cds->state() != ClientDataSet::State::Browse)
                cds->cancel();
            cds->cancelUpdates();
            if (cds->isActive()) {
                cds->close();
                cds->open();
            }
        }
        // Opened once more if the loop left it closed, either because it was closed before or
        // because its reopen failed.
        if (!dm->cds_Parametros->isActive())
            dm->cds_Parametros->open();
    }
    return ok;
}

CodigosManutencao::CodigosManutencao(const QString &prefixo) : m_prefixo(prefixo)
{
}

CodigosManutencao::Acao CodigosManutencao::tecla(QChar c)
{
    // A 0, a 1 or any non-digit returns Nenhuma and leaves the collected digits as they are.
    if (c < u'2' || c > u'9')
        return Nenhuma;
    m_digitado += c;
    static const QString acoes = QStringLiteral("35678");
    const int n = int(m_digitado.size());
    bool comeco = false;
    // While they are no longer than the prefix, the digits must begin it; one digit longer, they
    // must be the whole prefix plus one of 3, 5, 6, 7 or 8. With prefix "24": '2' and '4' each
    // return Nenhuma, then '5' gives Site and clears. Typing '2', '2' clears at the second '2',
    // and that digit is dropped too.
    if (n <= m_prefixo.size())
        comeco = m_prefixo.startsWith(m_digitado);
    else if (n == m_prefixo.size() + 1)
        comeco = m_digitado.startsWith(m_prefixo) && acoes.contains(m_digitado.back());
    if (!comeco) {
        m_digitado.clear();
        return Nenhuma;
    }
    if (n == m_prefixo.size() + 1) {
        // digitValue gives the enum directly, since its values equal those digits: '8' gives
        // Sequencial.
        const Acao a = Acao(m_digitado.back().digitValue());
        m_digitado.clear();
        return a;
    }
    return Nenhuma;
}

bool CodigosBloqueados()
{
    // With no login in force the codes stay allowed.
    const std::optional<Usuario> &u = Sessao::usuario();
    return u.has_value() && !u->privilegiado;
}

} // namespace Configuracoes
