-- Twin of mastermind.kivs: games of Mastermind, four pegs of six colours, the player always
-- trying the first code that agrees with every answer so far; forty secrets drawn at random.
local codes = 1296
local pions = {}
for c = 0, codes - 1 do
  local v, p = c, {}
  for i = 4, 1, -1 do
    p[i] = v % 6
    v = v // 6
  end
  pions[c] = p
end

local function noter(a, b)
  local pa, pb = pions[a], pions[b]
  local ca, cb = { 0, 0, 0, 0, 0, 0 }, { 0, 0, 0, 0, 0, 0 }
  local noirs = 0
  for i = 1, 4 do
    local x, y = pa[i], pb[i]
    if x == y then noirs = noirs + 1 end
    ca[x + 1] = ca[x + 1] + 1
    cb[y + 1] = cb[y + 1] + 1
  end
  local communs = 0
  for i = 1, 6 do communs = communs + math.min(ca[i], cb[i]) end
  return noirs * 10 + communs - noirs
end

local graine, essais, notes = 1970, 0, 0
local par_coups = {}
for i = 0, 9 do par_coups[i] = 0 end
for partie = 1, 40 do
  graine = (graine * 8121 + 28411) % 134456
  local secret = graine % codes
  local possible = {}
  for c = 0, codes - 1 do possible[c] = true end
  local coups, reponse = 0, 0
  repeat
    local essai = 0
    while not possible[essai] do essai = essai + 1 end
    coups = coups + 1
    reponse = noter(essai, secret)
    notes = notes + reponse
    for c = 0, codes - 1 do
      if possible[c] then possible[c] = noter(essai, c) == reponse end
    end
  until reponse == 40
  essais = essais + coups
  par_coups[coups] = par_coups[coups] + 1
end
print("essais=" .. essais)
print("notes=" .. notes)
for i = 0, 9 do print("par_coups[" .. i .. "]=" .. par_coups[i]) end
