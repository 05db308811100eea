/*
 * Holds the three default names that the upgrade renames on a database of another language; each
 * initialiser must list its five texts in the header's language order, with Portuguese first.
 */
#include "core/schemaupgradetexts.h"

namespace SchemaUpgradeTexts {

const TextoIdiomas CategoriaPadrao = {"SEM CATEGORIA", "CATEGORY NOT DEFINED", "CATEGORÍA NO SE DEFINE",
                                      "CATÉGORIE NON DÉFINIE", "CATEGORIA NON DEFINITA"};

const TextoIdiomas SubCategoriaPadrao = {"SEM SUBCATEGORIA", "SUBCATEGORY NOT DEFINED",
                                         "SUBCATEGORÍA NO SE DEFINE", "SOUS-CATÉGORIE NON DÉFINIE",
                                         "SOTTOCATEGORIA NON DEFINITA"};

// The account's row has the same five columns in the same order as the category rows above it.
const TextoIdiomas ContaPadrao = {"CONTA PESSOAL", "PERSONAL ACCOUNT", "CUENTA PERSONAL", "COMPTE PERSONNEL",
                                  "CONTO PERSONALE"};

} // namespace SchemaUpgradeTexts
