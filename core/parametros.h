#pragma once

#include "core/filtros.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

class ClientDataSet;
class TdmPrincipal;

// The one-letter switches of the settings row (MOSTRASITE, ESCONDEBOTOES,
// ESCONDESENHA, CORRIGE_SEQUENCIAL) count as set only when they hold exactly
// 'S'; no value, an empty text, 'N' or anything else is not set.
inline bool ChaveLigada(const QVariant &valor)
{
    return !valor.isNull() && valor.toString() == QLatin1String("S");
}

// The settings row (table PARAMETROS) by meaning, over the data module's
// settings dataset, which stays open for the whole run.
//
// Reading takes the row as the dataset holds it; recarrega() reads it again
// from the database. Changing: each define... call puts the row into edit
// and sets its columns; grava() stores them all at once through the data
// module's save (a refused store is cancelled and the user told), cancela()
// drops them. Columns nobody sets are written back as read.
class Parametros
{
public:
    explicit Parametros(TdmPrincipal *dm);
    Parametros();  // the program's data module, dmPrincipal

    // The dataset is open and holds the row.
    bool disponivel() const;
    // Closes and reopens the dataset: the values stored now.
    bool recarrega();

    // --- reading ---------------------------------------------------------
    QString cabecalho() const;           // CABECALHO, the report header text
    Filtros filtros() const;             // FILTROS, the default filter flags
    QString emailUsuario() const;        // EMAILUSU
    QString pastaBackup() const;         // BACKUP
    QString reserva() const;             // RESERVA as stored
    QString contadorAcessos() const;     // RESERVA character 1
    QByteArray imagemKrv() const;        // IMAGKRV, the built-in logo's bytes
    QByteArray imagemUsuario() const;    // IMAGUSU, the user's logo; empty: none
    bool temImagemUsuario() const { return !imagemUsuario().isEmpty(); }
    QString idioma() const;              // IDIOMA: P, I, E, F or T
    int contaFixaInicial() const;        // CONTAFIXAINICIAL; 0 none
    int contaFixaFinal() const;          // CONTAFIXAFINAL; 0 none
    QString localImagemKrv() const;      // LOCALIMAGEMKRV, the built-in logo file
    QString localImagemUsuario() const;  // LOCALIMAGEMUSU, the user's logo file
    bool mostraSite() const;             // MOSTRASITE is 'S'
    bool escondeBotoes() const;          // ESCONDEBOTOES is 'S'
    bool escondeSenha() const;           // ESCONDESENHA is 'S'
    bool corrigeSequencial() const;      // CORRIGE_SEQUENCIAL is 'S'
    qint64 seqMovimento() const;         // SEQ_MOVIMENTO, last entry number; 0 none
    qint64 seqRecibo() const;            // SEQ_RECIBO, last receipt number; 0 none

    // --- changing (stored by grava) -------------------------------------
    void defineCabecalho(const QString &texto);
    // The settings window's 25 positions, followed by positions 26 to 29
    // exactly as stored.
    void defineConfiguracaoFiltros(const QString &configuracao);
    void defineEmailUsuario(const QString &email);
    void definePastaBackup(const QString &pasta);
    // The start counter in RESERVA character 1; the rest is kept.
    void defineContadorAcessos(int acessos);
    // A user logo: its JPEG bytes and the file they came from.
    void defineImagemUsuario(const QByteArray &jpeg, const QString &arquivo);
    // Back to the built-in logo: IMAGUSU and LOCALIMAGEMUSU emptied.
    void removeImagemUsuario();
    // Only the five language codes are taken; false for any other.
    bool defineIdioma(const QString &codigo);
    void defineContaFixa(int inicial, int final);
    // The switches, as the maintenance codes store them: MOSTRASITE 'S' or
    // 'N'; ESCONDEBOTOES and ESCONDESENHA 'S' or empty; CORRIGE_SEQUENCIAL
    // 'S' or no value.
    void defineMostraSite(bool mostra);
    void defineEscondeBotoes(bool esconde);
    void defineEscondeSenha(bool esconde);
    void defineCorrigeSequencial(bool corrige);
    void defineSeqMovimento(qint64 valor);
    void defineSeqRecibo(qint64 valor);

    // Stores the changes; false when they were refused (and cancelled) or
    // the row was not there to change.
    bool grava();
    void cancela();

    // Column names.
    static constexpr const char *SEQ_MOVIMENTO = "SEQ_MOVIMENTO";
    static constexpr const char *SEQ_RECIBO = "SEQ_RECIBO";

private:
    QVariant le(const char *coluna) const;
    QString texto(const char *coluna) const;
    void poe(const char *coluna, const QVariant &valor);

    TdmPrincipal *m_dm;
    ClientDataSet *m_cds;
    bool m_falhou = false;
};
