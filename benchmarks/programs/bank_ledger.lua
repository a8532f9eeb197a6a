-- Twin of bank_ledger.kivs: a bank's book of 24,000 operations on eight accounts, each
-- written as a line of columns, amounts in euros and cents with their thousands set apart.
local noms = { "Dupont", "Martin", "Lefebvre", "Moreau", "Garnier", "Rousseau", "Fontaine", "Chevalier" }
local sortes = { [0] = "depot", "retrait", "virement", "refus" }
local solde = {}
for k = 0, 7 do solde[k] = 500000 end
local graine = 2718
local function tirage()
  graine = (graine * 8121 + 28411) % 134456
  return graine
end

local function montant_texte(centimes)
  local euros = math.abs(centimes) // 100
  local texte = tostring(euros):reverse():gsub("(%d%d%d)", "%1 "):reverse():gsub("^ ", "")
  return (centimes < 0 and "-" or "+") .. texte .. string.format(",%02d", math.abs(centimes) % 100)
end

local operations = { [0] = 0, 0, 0, 0 }
local caracteres = 0
local ligne
for i = 1, 24000 do
  local jour = 1 + tirage() // 369
  local sorte = tirage() % 3
  local compte = tirage() % 8
  local g = tirage()
  local montant = g % 9000 * ((g // 9000 + 1) % 13) * 7
  if sorte == 0 then
    solde[compte] = solde[compte] + montant
  elseif solde[compte] < montant then
    sorte = 3
  elseif sorte == 1 then
    solde[compte] = solde[compte] - montant
    montant = -montant
  else
    local vers = (compte + 1 + tirage() % 7) % 8
    solde[compte] = solde[compte] - montant
    solde[vers] = solde[vers] + montant
    montant = -montant
  end
  operations[sorte] = operations[sorte] + 1
  ligne = string.format("jour %03d %-9s%-10s%14s%14s", jour, sortes[sorte], noms[compte + 1],
    montant_texte(montant), montant_texte(solde[compte]))
  caracteres = caracteres + #ligne
end
local releve = {}
for k = 0, 7 do releve[#releve + 1] = noms[k + 1] .. " " .. montant_texte(solde[k]) .. "/" end
for s = 0, 3 do print("operations[" .. s .. "]=" .. operations[s]) end
print("caracteres=" .. caracteres)
print("ligne$=" .. ligne)
print("releve$=" .. table.concat(releve))
