#pragma once

#include <QByteArray>
#include <QString>

class Parametros;
class TdmPrincipal;

// The rules of the settings window that need no window: the e-mail check,
// the change test, the saving with its one retry, the change of language
// and the maintenance codes.
namespace Configuracoes {

// The e-mail text as typed: empty, or holding an at sign and a full stop.
// Blanks alone are not empty.
bool EmailValido(const QString &texto);

// What the window's controls stand for.
struct Tela
{
    QString nome;            // edt_Nome as typed
    QString email;           // edt_EmailUsuario as typed
    QString backup;          // edt_LocalBackup
    QString filtros;         // FiltrosAtuais, the 25 positions
    bool voltouImagemPadrao = false;
    bool incluiuImagem = false;
    QByteArray imagem;       // the chosen logo's JPEG bytes
    QString arquivoImagem;   // the file they came from
};

// The change test: false when every field equals the stored row (texts
// without surrounding blanks, exact and case-sensitive; the 25 positions
// against the first 25 of FILTROS) and no logo change is pending.
bool Alterada(const Tela &tela, const Parametros &parametros);

enum class Resultado { NadaAlterado, Gravado, Recusado };

// Stores the changed columns of the row: the logo (back to the built-in
// one, or the chosen file), CABECALHO, EMAILUSU and BACKUP when their text
// differs, FILTROS (the 25 positions followed by 26 to 29 as stored) when
// they differ. A refused store is tried once more; refused again, it is
// cancelled and the reason left in erro.
Resultado Grava(TdmPrincipal *dm, const Tela &tela, QString &erro);

// The change of language: IDIOMA and the names of the reserved rows of
// code 0 (category and subcategory) in the new language, all in one
// transaction. Refused, nothing of it is stored and the three datasets are
// read again; the reason is left in erro.
bool GravaIdioma(TdmPrincipal *dm, const QString &idioma, QString &erro);

// The maintenance codes typed into the backup-folder box: seven digits of
// the installation and an eighth that chooses the action.
class CodigosManutencao
{
public:
    // The actions, by their eighth digit.
    enum Acao { Nenhuma = 0, Lista = 3, Site = 5, Botoes = 6, Senha = 7, Sequencial = 8 };

    explicit CodigosManutencao(const QString &prefixo);

    // One key: a digit from 2 to 9 is collected, anything else adds
    // nothing. Once the digits are not the beginning of a code they are
    // dropped; a whole code gives its action and starts afresh.
    Acao tecla(QChar caractere);
    QString digitado() const { return m_digitado; }

private:
    QString m_prefixo;
    QString m_digitado;
};

// A login is in force and its user is not the administrator: the
// maintenance codes do nothing then.
bool CodigosBloqueados();

} // namespace Configuracoes
