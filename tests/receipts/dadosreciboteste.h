/*
 * Builds the quick receipt's source for tests: on top of the receipt fixture it stores account 3
 * and two settled credit entries, opens the data module's period listing over May, stands it on
 * the first entry and hands it to consulta. criaConsulta must run before consulta is used, and it
 * runs cria itself. cabecalho rewrites the stored header the proposal reads and reloads the
 * parameters so the new text is seen.
 */
#pragma once

// The period query's current query as the quick receipt reads it: two
// entries of account 3 listed through the data module's listing, standing
// on the first one.
//
//  seq datmov      descricao         valpre    valrea
//   1  10/05/2026  aluguel de maio   1.500,00  1.480,25
//   2  12/05/2026  LUZ                  30,00     25,00

#include "reciboteste.h"

#include "periodquery/consultaperiodo.h"
#include "platform/clientdataset.h"

struct DadosReciboTeste : ReciboTeste
{
    ConsultaAtual consulta;

    // Fails at the first step that does not succeed, so a false result means the setup, not the
    // code under test, went wrong.
    bool criaConsulta()
    {
        if (!cria())
            return false;
        if (!m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (3, 'CAIXA')")))
            return false;
        // Both entries share one statement; values go as decimal text ("1500.00"), and each entry
        // has the same movement and effective date.
        const char *ins = "insert into MOVIMENTO (MOV_SEQUE, MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_CODCAT, MOV_SUBCAT, "
                          "MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, MOV_BAIXADO) values (?, 3, ?, ?, 0, 0, ?, ?, ?, 'C', 'S')";
        if (!m.executa(QLatin1String(ins), {1, QDate(2026, 5, 10), QDate(2026, 5, 10), QStringLiteral("aluguel de maio"),
                                             QStringLiteral("1500.00"), QStringLiteral("1480.25")})
            || !m.executa(QLatin1String(ins), {2, QDate(2026, 5, 12), QDate(2026, 5, 12), QStringLiteral("LUZ"),
                                                QStringLiteral("30.00"), QStringLiteral("25.00")}))
            return false;
        ClientDataSet *listagem = m.dm->cds_MovimentoConsulta;
        listagem->close();
        // The period runs from 1 to 31 May, so both entries (10 and 12 May) fall inside it.
        TdmPrincipal::bindListingPeriod(listagem, 3, 3, QDate(2026, 5, 1), QDate(2026, 5, 31));
        // A count other than 2 fails the setup, so tests never run on a listing that lost or
        // gained a row.
        if (!listagem->open() || listagem->recordCount() != 2)
            return false;
        listagem->first();
        consulta.listagem = listagem;
        // Realised basis by default, so the first entry gives 1.480,25; tests set it to true to
        // get the planned 1.500,00.
        consulta.filtroConsultado.porValorPrevisto = false;
        return true;
    }

    bool cabecalho(const QString &texto)
    {
        // Without the reload the parameters keep the header read before the update.
        return m.executa(QStringLiteral("update PARAMETROS set CABECALHO = ?"), {texto})
               && Parametros(m.dm.get()).recarrega();
    }
};
