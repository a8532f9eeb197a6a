-- Twin of spreadsheet.kivs: a sheet of 60 cells, A1 to F10, twelve numbers and formulas
-- such as C4+A9 read from their text, put in an order where every cell comes after the
-- cells it uses, and worked out again after each of 20,000 changes of a number.
local cellules, nombres = 60, 12
local graine = 314
local function tirage(n)
  graine = (graine * 8121 + 28411) % 134456
  return graine % n
end

local function nom(p)
  return string.char(65 + p % 6) .. (p // 6 + 1)
end

local place, formules = {}, {}
for i = 0, cellules - 1 do place[i] = i end
for i = cellules - 1, 1, -1 do
  local j = tirage(i + 1)
  place[i], place[j] = place[j], place[i]
end
local signes = { "+", "-", "<", ">", "/" }
for k = 0, cellules - 1 do
  local p = place[k]
  if k < nombres then
    formules[p] = tostring(tirage(100))
  else
    local a = nom(place[tirage(k)])
    local signe = signes[tirage(5) + 1]
    formules[p] = a .. signe .. nom(place[tirage(k)])
  end
end

local function reference(colonne, ligne)
  return (tonumber(ligne) - 1) * 6 + colonne:byte() - 65
end

local operation, gauche, droite, valeur = {}, {}, {}, {}
local numero_signe = { ["+"] = 1, ["-"] = 2, ["<"] = 3, [">"] = 4, ["/"] = 5 }
for p = 0, cellules - 1 do
  local c1, l1, signe, c2, l2 = formules[p]:match("^(%u)(%d+)(.)(%u)(%d+)$")
  if c1 then
    operation[p] = numero_signe[signe]
    gauche[p] = reference(c1, l1)
    droite[p] = reference(c2, l2)
  else
    operation[p] = 0
    valeur[p] = tonumber(formules[p])
  end
end

local ordre, calculee = {}, {}
local n = 0
repeat
  for p = 0, cellules - 1 do
    if not calculee[p] and (operation[p] == 0 or (calculee[gauche[p]] and calculee[droite[p]])) then
      ordre[n] = p
      n = n + 1
      calculee[p] = true
    end
  end
until n >= cellules

local function calculer()
  for i = 0, cellules - 1 do
    local p = ordre[i]
    local op = operation[p]
    if op > 0 then
      local a, b = valeur[gauche[p]], valeur[droite[p]]
      if op == 1 then valeur[p] = a + b
      elseif op == 2 then valeur[p] = math.abs(a - b)
      elseif op == 3 then valeur[p] = math.min(a, b)
      elseif op == 4 then valeur[p] = math.max(a, b)
      else valeur[p] = (a + b) / 2
      end
    end
  end
end

local total, derniere = 0, 0
for changement = 1, 20000 do
  local p = place[tirage(nombres)]
  valeur[p] = tirage(100)
  calculer()
  for i = 0, cellules - 1 do total = total + valeur[i] end
  derniere = derniere + valeur[ordre[cellules - 1]]
end
print("cle_total=" .. math.floor(total * 1000))
print("cle_derniere=" .. math.floor(derniere * 1000))
print("derniere$=" .. formules[ordre[cellules - 1]])
