// The list data tables of the lists subsystem, created once at start-up.
#pragma once

// Creates listaTable and listaTable73 with every column empty and no page's rows loaded.
void create_lista_tables();
